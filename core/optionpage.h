#pragma once
// What a game's option dialog is built from: the game's record adds its own elements to the
// dialog the main window made and titled (hook `optionpage`), and the main window's shared
// layout (maketabcon) lays every element onto the dialog's pages, asking the record's
// `optionlayout` where the game's rows and frames lie.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace korvex {
class TKVXApplication;
}

namespace central {

// The main window's side of one option dialog while the game builds it.
struct TOptionPage {
  korvex::TKVXApplication* app = nullptr;
  // The dialog: made, titled, selected and given its start button; the game's elements are
  // added to it.
  int32_t dialog = 0;
  // A button of the main window's menu style at (x, y), width and height, with its caption.
  std::function<int32_t(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& caption)> button;
  // The rules' reset buttons (the second one only where the game makes one), set before
  // maketabs.
  int32_t resetbutton = 0, resetbutton2 = 0;
  // Lays the elements made so far onto the pages and adds the shared rows (name, strength,
  // voices, player count, the frames and the page buttons); answers the tab element.
  std::function<int32_t()> maketabs;
};

// Where maketabcon puts a game's elements and its shared rows.
struct TOptionLayout {
  // Elements that stay as the game made them, and ranges of elements on the general page.
  std::pair<int32_t, int32_t> untouched{0, -1};
  std::vector<std::pair<int32_t, int32_t>> general;
  // The range of elements on the third page; the second reset button goes with them.
  std::pair<int32_t, int32_t> third{0, -1};
  // The shared rows: the general page's rows lower by `generaldy`, the name rows' left edge,
  // the player frame's shift and height.
  int generaldy = 0;
  int namex = 140;
  int framedx = 0;
  int playerframe = 165;
  // The match-length frame: its place below the player frame's top, and its height.
  int durationy = 217;
  int durationheight = 120;
  // The player-count row: 0 none, 1 one to five players, 2 two to six players.
  int playercounts = 0;
  // No strength row (it lies outside the dialog).
  bool nostrength = false;
  // The strength row stays hidden (the computer seats keep the strength of the hidden row),
  // unless the game shows it on its general page: then this is the text key of its hint.
  std::string strengthhint;
  // The caption of a third page's button (empty: no third page button).
  std::string extrabutton;
};

}  // namespace central

// The rows the option dialogs are made of, added to the selected dialog.
namespace central::optionrows {

// A horizontal selector of the items, width pixels wide.
int32_t selector(korvex::TKVXApplication& app, int32_t x, int32_t y, int32_t width,
                 const std::vector<std::string>& items);
// A check box, checked or not.
int32_t check(korvex::TKVXApplication& app, int32_t x, int32_t y, const std::string& caption, uint8_t checked);
// A text line.
int32_t label(korvex::TKVXApplication& app, int32_t x, int32_t y, const std::string& caption);
// An exclusive group (kind 5 at 0, 0) over check boxes: one of them is checked.
int32_t exclusive(korvex::TKVXApplication& app, const std::string& caption, std::initializer_list<int32_t> members);
// The match-length lists of the games played by number of games or by points; "Keine
// Grenze" is always the last entry.
const std::vector<std::string>& gameslimits();
const std::vector<std::string>& pointlimits();

}  // namespace central::optionrows
