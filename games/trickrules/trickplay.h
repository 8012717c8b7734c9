#pragma once
// What the four-seat trick games with a trump order of their own (Schafkopf, Doppelkopf) do
// alike: the seats round the table, the winner of a trick, following the led card, the open
// trick in the game's block, the last-trick stack, the cards' way to the winner's pile, and
// the part of the game's record they fill alike.
#include <cstdint>
#include <functional>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/typen.h"

namespace trickrules {

// --- the open question ------------------------------------------------------------------

// The question a game's step asked last (0 none) and whether its answer is still due, in the
// game's block.
struct TQuestion {
  int32_t& code;
  uint8_t& due;
};

template <class Block>
TQuestion question(Block& b) {
  return {b.question, b.answerdue};
}

// Asks the seat to move: the answer is due.
void ask(TQuestion q, int code);

// Does a move answer question code?
using TFits = std::function<bool(int code, const central::TMove& move)>;

// The step's check of the move it was handed. With an answer due: a move that the seat may
// post now (central::movepermitted) and that fits(code) accepts is taken (TCG::takemove):
// true; any other is reported under the step's name and the question asked again: false.
// Without an answer due: true; a move handed in then is refused with a report. No move while
// an answer is due: the answer a game saved between the move and the step holds in the state.
bool takeanswer(TQuestion q, const char* step, const central::TMove* move, const TFits& fits);

// Does the move press one of the buttons of the menu that asked question code?
bool menuanswer(int code, const central::TMove& move);

// --- seats, points and the trick's winner ------------------------------------------------

// a + n wrapped into the seats 1..count (n may be negative).
inline int seatafter(int a, int n, int count) { return ((a - 1 + n) % count + count) % count + 1; }

// The card points of a set of cards.
int handpoints(const typen::THand& h);

// The winning place of a trick (1..anz) when beats(a, b) says that a new card a beats the best
// card b so far; 0 for an empty trick.
template <class Beats>
int bestplace(const typen::THand& trick, Beats beats) {
  if (trick.anz < 1) return 0;
  int best = 1;
  for (int i = 2; i <= trick.anz; ++i)
    if (beats(trick.k[i], trick.k[best])) best = i;
  return best;
}

// The seat that wins a trick whose cards carry their seats as tags (card 1 led, the others
// seat after seat); 0 for an empty trick.
template <class Beats>
int trickwinner(const typen::THand& trick, Beats beats, int count) {
  const int best = bestplace(trick, beats);
  if (best == 0) return 0;
  return seatafter(trick.k[1].tag, best - 1, count);
}

// Does a follow the led card: a trump to a trump, else the led suit without a trump.
template <class Trump>
bool followssuit(typen::TCard a, typen::TCard led, Trump istrump) {
  if (istrump(led)) return istrump(a);
  return a.suit == led.suit && !istrump(a);
}

// Sorts a seat's hand in the card order of the deal; with tagplaces each card's tag becomes
// its place in the sorted hand.
void sortseat(typen::TSpieler& stack, bool tagplaces);

// --- the open trick ----------------------------------------------------------------------

// The trick in a game's block: its cards in play order, tagged with their seats, the same
// cards by seat, and the number of the card due.
struct TOpenTrick {
  typen::THand& trick;
  typen::THand& byseat;
  int32_t& number;
};

template <class Block>
TOpenTrick opentrick(Block& b) {
  return {b.trick, b.trickbyseat, b.tricknumber};
}

// Empty, the first card due.
void cleartrick(TOpenTrick t);

// The card that arrived last on the table pile joins the trick as seat's card.
void takecard(TOpenTrick t, int tablepile, int seat, int count);

// The last-trick stack shows the table's trick: the cards with their places, behind them
// the seat that played each.
void filllasttrick(const typen::THand& trick, int tablepile, int laststack, int count);

// The seat's chosen card (slot in its hand) goes onto the table pile; the step waits for
// its motion. Returns the card's place on the table pile.
int playtotable(int seat, int slot, int tablepile);

// Lays the open trick's cards on the table pile and the last-trick stack's cards at the
// places of the seats that played them (the seat tags of the trick, the seats behind the last
// trick), card i of a trick i height steps high.
void layouttricks(const typen::THand& trick, int tablepile, int laststack, int count, float step);
// Only the open trick, each card `below` lower (a loaded game lays the cards where they were
// played).
void layoutopentrick(const typen::THand& trick, int tablepile, int count, float step, float below);

// The trick's cards go from the table to the winner's pile, the last one played first; the
// step waits for them.
void tricktopile(int tablepile, int pile);

// --- the game's record -------------------------------------------------------------------

// A four-seat trick game: the first deal of a match pauses before the bidding, a button move
// names the button's place, the random move plays a card whenever one may be played, the
// seats comment; the cards fly as in the other four-seat trick games; the card library's suit
// filters follow the game's trumps (none until they are set for the deal); larger cards from
// above, unplayable cards dimmed, the short deck only; the result lines under the score table.
void fourseattraits(central::TGameHooks& hooks, bool (*trumptest)(typen::TCard));

// The game's rule questions and table slots that both games answer alike.
struct TTrickSlots {
  void (*layouttrick)();
  void (*restoreview)();
  float (*trickstep)();
  bool (*canplaycard)(typen::TCard c);
  bool (*canfollow)(typen::TCard a, typen::TCard b);
};

// fourseattraits, and the table: the open trick laid out anew with the card size, quality or
// view, its cards one height step apart; the view of a loaded game; the table view's rule
// questions; the dealer of the state.
void fourseatrecord(central::TGameHooks& hooks, bool (*trumptest)(typen::TCard), const TTrickSlots& slots);

}  // namespace trickrules
