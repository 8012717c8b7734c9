#pragma once
// The end of a game: the result dialog that TCG::gameover and TCG::scoretable fill, and
// what they ask of the main window. The main window builds the dialog and sets the numbers
// here; while `dialog` is 0 the lists are not filled.
#include <cstdint>
#include <functional>
#include <string>

namespace central {

struct TResultDialog {
  int32_t dialog = 0;          // the result dialog ("Spielliste")
  int32_t continuebutton = 2;  // "Weiter" / "Ende"
  int32_t gamelist = 0;        // one row per game of the match (a list with arrows and bar)
  int32_t totals = 0;          // the header, the score row and the gain row
  int32_t resultline = 0;      // the status text under the lists
  int32_t extraline = 0;       // the second text line
  int32_t helppanel = 0;       // dialogs hidden when a result shows (0 none)
  int32_t tutorialpanel = 0;
  int32_t statusdialog = 0;    // the status element of the menu-button dialog (0 none)
  int32_t statuselement = 0;
  int32_t bjpanel = 0;         // the element Blackjack moves beside the continue button (0 none)
  // Deals the next game of the running match (after a restored result, and in network
  // play); empty: TCG::newgame(gameid, true).
  std::function<void()> nextgame;
};
TResultDialog& resultdialog();

class TCG;

// The closing text of a match (TCG::matchresult shows it): the winners, by how much, and
// every seat's standing, worded by game.
std::string matchresulttext(const TCG& g);

// The wide result list's sum box (its top and height) and the status line under it, where a
// game wants them: between the lists and the continue button.
void placeresultrows(int32_t totalsy, int32_t totalsheight, int32_t liney);

// The money text of a Schafkopf gain row cell: "-1.85 €" (euro as cp1252 0x80).
std::string moneycell(int32_t score, int32_t centsperpoint);
// The money text of a Skat gain row cell: a seat's gain at rate 1..4 (1/10, 1/4, 1/2 or 1
// cent per point; another rate counts as 1), e.g. "0.25 €" for 10 points at rate 2.
std::string skatmoneycell(int32_t value, int rate);

}  // namespace central
