#pragma once
// The games' hooks: one table, indexed by game id 0..18, through which the controller, the
// card legality questions, the main window and the table view reach the rules and computer
// players of the running game. Every game unit fills its entry with an explicit call of
// registergame from its own registration function (the main window calls those at start;
// tests register fakes). A hook a game leaves empty is skipped, or answers as noted.
#include <functional>
#include <string>

#include "core/typen.h"

namespace central {

struct TGameState;
struct TGameResult;

struct TGameHooks {
  // One step of the rules: reads the pending action when `pending` is 0 and sets
  // `pending` := 2 (through TCG::awaitaction or directly) whenever it waits for a move.
  std::function<void(TGameState& gs)> step;
  // Sets up the next game; newmatch also clears the match.
  std::function<void(bool newmatch)> newgame;
  // The computer player of the seat on turn decides and posts its move (or nothing yet).
  std::function<void()> aiturn;
  // The computer player notes a move the controller accepted.
  std::function<void(int type, int res_i, int res_ii)> observemove;
  // Enters the player's result into the highscores and gives the place text.
  std::function<void(std::string& text)> highscoretext;
  // Rebuilds the table view of a loaded game (Hearts, War and Go Fish take a flag).
  std::function<void(int flag)> restoreview;
  // The result lists of the end of a game.
  std::function<void(const TGameResult& result, std::string& text)> resultlist1;
  std::function<bool(const TGameResult& result)> matchover;  // false when empty
  std::function<void(const TGameResult& result, std::string& text)> resultlist2;
  // The game's option dialog changed (element, or 0 before it opens; a second value some
  // games use).
  std::function<void(int element, int flag)> optionschanged;
  // Rule questions of the table view: may the card in this slot be played now; may card a
  // answer card b (the third value is Mau Mau's). Empty: yes.
  std::function<bool(const typen::TCardSlot& slot)> canplaycard;
  std::function<bool(typen::TCard a, typen::TCard b, int third)> canfollow;
  // Is the hand of this stack shown face up now. Empty: no.
  std::function<bool(int stack)> showhandopen;
  // The game's own part of the table layout.
  std::function<void()> layouttable;
};

// Fills the entry of game id 0..18 (a game running under another id registers under that
// one: Gin Rummy under 3). Throws sys::RangeError for another id.
void registergame(int gameid, const TGameHooks& hooks);
// The entry of game id 0..18; throws sys::RangeError for another id.
const TGameHooks& gamehooks(int gameid);
// The entry of the running game (cg.gameid); an empty entry while none runs.
const TGameHooks& currenthooks();

// Empties every entry.
void resetgamehooks();

}  // namespace central
