#pragma once
// Game set-up: TCG::newgame, TCG::resetdeal, TCG::preparetable and TCG::situationhelp
// (core/central.h), setupscreen, and the main window's game tables they keep in step.
#include <functional>
#include <string>

#include "core/gamestate.h"
#include "core/typen.h"

namespace central {

// The game tables, one entry per game id 0..18: the display name, the topic word (the help
// topic's name) and the three-letter code (save games and dialog presets). While a variant
// or a poker betting kind runs, the entries of the game it runs as carry its own values.
extern typen::Arr<std::string, 0, 18> gametitle;
extern typen::Arr<std::string, 0, 18> gametopic;
extern typen::Arr<std::string, 0, 18> gamecode;
// Rebuilds the entries of the games that variants run as (3, 7, 8, 9) from their own values,
// then lays the running variant's values over them (by the flags in cg.gs).
void applyvarianttables();

// What the set-up asks of the main window, the table view and the games. A link not set
// does nothing, or answers as noted.
struct SetupLinks {
  // The voice-kind selector of a game's option dialog is "female" (false); sets the main
  // window's player-is-female flag.
  std::function<bool(int game)> playerfemale;
  std::function<void(bool female)> setplayerfemale;
  // The main window's voice choice for seat 1 at a new match.
  std::function<void()> choosevoice1;
  // Replaces a drawn computer player's name by the one typed in the computer-player options.
  std::function<void(int seat, TSeatRecord& rec)> typedname;
  // Sets the seat's final voice (and maybe its strength) from the computer-player options.
  std::function<void(int seat, TSeatRecord& rec)> optionvoice;
  // Display options: the seat order (0 clockwise), the dealing option (0 one at a time), the
  // card size (0 normal, 1 small), inline situation help (false), German poker terms (false).
  std::function<int()> seatorder;
  std::function<int()> dealing;
  std::function<int()> cardsize;
  std::function<bool()> inlinehelp;
  std::function<bool()> germanpoker;
  // The option dialog of a game: the player's name ("") and the strength selector (2; 0: the
  // computer seats keep their own strengths).
  std::function<std::string(int game)> playername;
  std::function<int(int game)> strength;
  // The table dialog: all elements hidden, the dialog and its menu element shown; the seats'
  // name elements hidden; the help arrow hidden.
  std::function<void()> showtabledialog;
  std::function<void()> hideseatnames;
  std::function<void()> hidehelparrow;
  // The action buttons of the menu dialog enabled; one of its four buttons placed (pixels).
  std::function<void()> enableactionbuttons;
  std::function<void(int button, int width, int left)> placemenubutton;
  std::function<void()> hidemenudialog;  // in the tutorial
  // The table view: full layout (start: a new deal, the piles emptied); an open hand's
  // stack moved to its open place.
  std::function<void(bool start)> layouttable;
  std::function<void(int stack)> openhandplace;
  // The main window: slow-frame counter reset, card size applied, table environment
  // reloaded.
  std::function<void()> resetslowframes;
  std::function<void()> setksize;
  std::function<void()> reloadenvironment;
  // The comment memories of the sound container cleared.
  std::function<void()> clearcomments;
  // The in-game help page: opened (inline help on), the inline-help dialog hidden and its
  // text cleared, the help button of the menu-button dialog shown or hidden.
  std::function<void()> openinlinehelp;
  std::function<void()> hideinlinehelp;
  std::function<void(bool show)> showhelpbutton;
};
SetupLinks& setuplinks();

// Per-game screen set-up: comment memories, the help arrow, the situation help topic (when
// loadhelp), the four menu buttons and the situation help.
void setupscreen(bool loadhelp);

// Does the first word of `earlier` (up to its first blank, any case) begin `name`? An empty
// first word begins nothing.
bool firstwordclash(const std::string& earlier, const std::string& name);

// Default tables and no links.
void resetsetup_for_test();

}  // namespace central
