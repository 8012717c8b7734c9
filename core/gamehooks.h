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
  // Family trait: the game keeps its money as chips on the table (Poker, Blackjack).
  bool chipgame = false;
  // A chip game shows its money in cents (its currency option). Empty: no.
  std::function<bool()> centmode;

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

  // --- what the end of a game asks of single games (core/results.h) -------------------------
  // Doppelkopf: the text of the result dialog's extra line (the compulsory solos owed).
  std::function<void(const TGameResult& result, std::string& text)> resultlist3;
  // Schnapsen and Jass: fill the result dialog with the game's score sheet and set hsvalue.
  std::function<void(bool matchover)> scoretable;
  // Poker and Blackjack. eliminatebroke: every seat still in play that can no longer pay
  // (big blind, minimum bet) gets its final place. playablecount: the seats still in the
  // game (skipped when empty). minaistrength: the lowest computer strength of seats 2..6
  // (empty: 3). stackvalue: a seat's chips on the table (empty: the chip total the seat
  // record holds). isingame: Blackjack, the seat still plays (empty: yes). dealerbroke:
  // Blackjack, a seat broke the bank (empty: no). logline: Poker, appends to the hand log;
  // null clears it. seriesround: Poker in network play, the series counter after a restored
  // hand (shows and resets the series at its limit, then counts the round).
  std::function<void()> eliminatebroke;
  std::function<int()> playablecount;
  std::function<int()> minaistrength;
  std::function<int32_t(int seat)> stackvalue;
  std::function<bool(int seat)> isingame;
  std::function<bool()> dealerbroke;
  std::function<void(const std::string* text)> logline;
  std::function<void()> seriesround;
  // Rommé as Gin Rummy: the bonus of a seat by kind (0 the running total, 1 box, 2 game,
  // 3 shutout; empty: 0) and the label of a bonus kind 0..3 (empty while the match runs).
  std::function<int32_t(int seat, int kind)> bonuspoints;
  std::function<std::string(int kind)> bonustext;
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
