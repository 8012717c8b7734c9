#pragma once
// The small start-up pieces of the user interface that the shared unit keeps: the panels it
// makes for the dialog construction, the credits text, the enlargements of three dialogs and
// the fitting of the titles of the standard centred dialogs.
#include <array>
#include <cstdint>
#include <string>

namespace korvex {
class TKVXApplication;
}
namespace Unit1 {
class Tglapp;
}

namespace appshare {

// Makes the dialog named `name` in the selected place of the construction order and answers
// its number: "highscore" the highscore dialog, "tutorial" the tutorial panel. Another name
// makes nothing and answers 0.
int32_t createpanel(korvex::TKVXApplication& app, const std::string& name);

// The elements of the highscore dialog, as createpanel("highscore") made them last: "Zurück",
// the label naming the shown list, the list, the buttons "Liste 1".."Liste 3", "Zurücksetzen".
struct THighscoreElements {
  int32_t back = 0, label = 0, list = 0;
  std::array<int32_t, 3> buttons{};
  int32_t reset = 0;
};
THighscoreElements& highscoreelements();

// Appends one line, unchanged, to the credits text (an empty line is a blank line).
void addcreditline(korvex::TKVXApplication& app, int32_t dialog, int32_t element, const std::string& line);
// Fills the credits text of this edition (product number 274; another number gets the same
// text under the collection's name).
void buildcredits(korvex::TKVXApplication& app, int32_t dialog, int32_t element, int product);

// Moves an element right by n, or widens it by n, in its plain and its layout values.
void moveelement(korvex::TKVXApplication& app, int32_t dialog, int32_t element, int32_t n);
void widenelement(korvex::TKVXApplication& app, int32_t dialog, int32_t element, int32_t n);

// Enlarges the help browser, the result list and the internet lobby beyond their standard
// sizes.
void widendialogs(korvex::TKVXApplication& app, const Unit1::Tglapp& form);

// Shrinks the title of every standard small centred dialog until it fits, places the titles
// of the standard large ones, and sets the network menu's title scale (`netmenu`, 0 none).
void fitdialogtitles(korvex::TKVXApplication& app, int32_t netmenu);

}  // namespace appshare
