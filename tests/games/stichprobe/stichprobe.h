#pragma once
// Stichprobe: a small trick game of four seats that lives in this test folder only, to show
// that a new game reaches the program through its record and its own block alone. Sixteen
// cards (Ober, König, Zehn and As of each suit), four to a hand; the led suit must be
// followed; the highest card of the led suit takes the trick; each trick is a point. A match
// is a fixed number of games.
#include <array>
#include <cstdint>

#include "core/central.h"
#include "core/gamestate.h"
#include "core/typen.h"

namespace stichprobe {

// The id the test programs register the game under: a game this edition has no rules for.
constexpr int gameid = central::gidhearts;

constexpr int seats = 4;
constexpr int handsize = 4;
constexpr int decksize = seats * handsize;
// The stacks: the talon, the open trick, the seats' won piles, the last-trick stack (kept
// empty: the game shows no last trick).
constexpr int talon = 11;
constexpr int tablepile = 12;
constexpr int laststack = 17;
constexpr int wonpile(int seat) { return seat + 6; }

// The phases of the rules step, and the one question: a card of the seat on turn.
enum : int { phStart = 0, phDeal = 1, phTricks = 4 };
constexpr int qCard = 47;

struct TOptions {
  int32_t matchgames = 4;  // games in a match
};

// The game's record of the running game, in the game state's region of blocks.
struct TBlock {
  TOptions options;
  int32_t question = 0;
  uint8_t answerdue = 0;
  typen::THand trick;        // cards in play order, tagged with their seats
  typen::THand trickbyseat;  // the same cards by seat
  int32_t tricknumber = 1;   // the card of the trick due, 1..4 (5: full)
  std::array<int32_t, seats + 1> tricks{};  // tricks won by seats 1..4
  typen::THand playable;     // the cards the seat on turn may play
};

TBlock& block();

// --- rules (stichprobe_rules.cpp) ---
// The deck in a fixed order.
typen::THand deckcards();
// May card c be played by the seat on turn now?
bool mayplay(typen::TCard c);
// Does card a beat card b, the best of the trick so far?
bool beats(typen::TCard a, typen::TCard b);
void newgame(bool newmatch);
void builddeck();
void step(central::TGameState& g, const central::TMove* move);
// The computer player of the seat on turn posts its card.
void aiturn();

// --- record (stichprobe_record.cpp) ---
// The options the option page's elements hold (read at a new match).
struct TOptionElements {
  int32_t games = 0;
};
TOptionElements& optionelements();
// Registers the game's record and its block's image in saved games under `gameid`.
void registergame();

}  // namespace stichprobe
