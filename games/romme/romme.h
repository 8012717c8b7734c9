#pragma once
// The rules of Rommé and Gin Rummy: the options, the deck, the points of the cards, the run
// order, the meld tests, the human's selection in meld order and the discard rules.
#include <array>
#include <cstdint>
#include <string>

#include "core/central.h"
#include "core/gamestate.h"
#include "core/typen.h"
#include "core/world.h"
#include "games/romme/romme_hooks.h"
#include "games/romme/rommeblock.h"

namespace romme {

using central::TRommeBlock;
using typen::TCard;
using typen::THand;

// The stacks: the seats' hands 1..6, the talon, the table of melds and the discard pile.
constexpr int talon = 11, table = 12, pile = 13;
// The phase between the deal and the play that turns the pile's up card (the game's own;
// the shared phases are in core/gamestate.h).
constexpr uint8_t phPile = 3;

// The game state and the block are read in the computer player's inner loops: inline.
[[gnu::always_inline]] inline central::TGameState& gs() { return central::cg().gs; }
[[gnu::always_inline]] inline TRommeBlock& block() { return central::gameblock<TRommeBlock>(gs()); }
[[gnu::always_inline]] inline bool gin() { return block().ginrummy != 0; }
int players();

// --- cards and melds (romme_rules.cpp) ---
inline bool isjoker(TCard c) { return c.rank == typen::rJoker; }
int cardpoints(TCard c);
int handpoints(const THand& h);
int stackpoints(int stack);
int meldpointsofseat(int seat);
// Rebuilds the run-order and the hand-sort weights from the variant and the sort order.
void buildweights();
int runweight(TCard c);
int sortweight(TCard c);
// The rank distance from a to b in the run order (first: a is the first card of a run).
int getdif(TCard a, TCard b, bool first);
bool samesuit(const THand& h);
bool isgroup(const THand& h);
bool isrun(const THand& h);
// Two cards of one rank and suit.
bool hasduplicate(const THand& h);
// Whether the seat has a meld on the table (seat 0: the active seat).
bool hasmeld(int seat);
// May the set be laid out as a new meld by the seat (0: the active seat)? needsown: a seat
// without a meld is refused; skipminimum: the first-meld minimum does not apply.
bool canmeld(const THand& h, int seat, bool needsown, bool skipminimum);
// Rommé: no seat can ever go out. Every seat holds one or two cards (a new meld of its own
// would leave it no card to discard), and no card off the table can be laid onto a meld by a
// seat that may lay onto it: the table can never change again.
bool deadhand();
// The cyclic rank order A 2 .. K A (constant expressions: the computer's run builder keeps
// them as tables).
constexpr int rankabove(int rank) {
  if (rank == typen::rAce) return typen::r2;
  if (rank == typen::r6) return typen::r7;
  if (rank == typen::r10) return typen::rJack;
  if (rank == typen::rKing) return typen::rAce;
  if (rank == typen::r9) return typen::r10;
  return rank + 1;
}
constexpr int rankbelow(int rank) {
  for (int r = 1; r <= 13; ++r)
    if (rankabove(r) == rank) return r;
  return rank;
}
// The same by table (the computer's inner loops ask them for every card).
constexpr std::array<int8_t, 16> rankstep(bool up) {
  std::array<int8_t, 16> t{};
  for (int r = 0; r < 16; ++r) t[size_t(r)] = int8_t(up ? rankabove(r) : rankbelow(r));
  return t;
}
inline constexpr std::array<int8_t, 16> ranksabove = rankstep(true), ranksbelow = rankstep(false);
inline int above(int rank) { return rank >= 0 && rank < 16 ? ranksabove[size_t(rank)] : rankabove(rank); }
inline int below(int rank) { return rank >= 0 && rank < 16 ? ranksbelow[size_t(rank)] : rankbelow(rank); }
int nextseat(int seat);
int prevseat(int seat);
// The share (0..1) of the cards the seat has not seen (the other hands and the talon) that
// have the suit (0: any), the rank (0: any) and neither excluded suit (0: none); a joker
// counts as well unless one is used already.
double cardchance(int suit, int rank, int excluded, bool jokerused, int seat, int excluded2);
// The cards the seat has not seen, counted once for many questions of cardchance.
struct TUnseen {
  int total = 0;
  int jokers = 0;
  int count[15][5] = {};  // [rank code][suit]
};
TUnseen unseenby(int seat);
double cardchance(const TUnseen& u, int suit, int rank, int excluded, bool jokerused, int excluded2);
// A voice comment of the active seat: 1 a whole hand laid out at once, 2 all but one card
// laid out, 3 the first melds.
void comment(int kind);

// --- the turn's rules (romme_select.cpp) ---
// Arranges selected cards in meld order (each keeps its tag).
THand arrangeselection(THand sel);
// The same for the n cards from v on, in their place.
void arrangecards(TCard* v, int n);
// Seat 1's selected hand cards in meld order, tagged with their hand slots.
THand getselection();
// The posted selection (gs.bl.selhand, tagged with hand slots) as cards of the seat's hand in
// meld order; slots outside the hand or named twice are left out.
THand selectionof(int seat);
// May a card of the hand (tag: its card id) be discarded now: not the card taken from the
// pile in this turn, but any other copy of it.
bool candiscard(TCard c);
// The card id of the card in the seat's hand slot: the taken card's id for one copy of it
// while the seat holds more copies than before it took it (copies look alike: which one
// carries it does not matter), else seat x 50 + slot.
int cardid(int seat, int slot);
// May the active seat discard the card in hand slot `slot`?
bool canplaycard(int slot);
THand discardablecards();
// Does laying out the selection still leave the seat a card to discard? Cards are tagged
// with their card ids.
bool leavesdiscard(const THand& hand, const THand& sel);
bool layoffonothers();

// --- options and the deck (romme_options.cpp) ---
// The number a list text begins with; 99999 when it does not begin with a digit.
int parselimit(const std::string& text);
// The deck by the options, shuffled, in the talon; the meld table emptied.
void builddeck();
// Sorts seat 1's hand by rank (byrank) or by suit from now on.
void setsortorder(bool byrank);
// The deck's size by the options.
int decksize();
// The first dealer of a game (newmatch: the match begins) by the dealer rules.
int choosedealer(bool newmatch);

// --- the turn (romme_step.cpp) ---
// The seat's hand, each card tagged with its slot; with its card id (handids).
THand handof(int seat);
THand handids(int seat);
// The cards of the seat's hand slots named by `sel`, tagged with their card ids.
THand idsof(int seat, const THand& sel);
void newgame(bool newmatch);
void step(central::TGameState& g, const central::TMove* move);
// Gin Rummy after the knocker's discard: may the active seat take its lay-out back (it has
// melds, or cards laid onto the other seat's melds)?
bool cantakeback();
// "Neu beginnen": the active seat's melds and the cards it laid onto the other seat's melds go
// back into its hand in sort order; the lay-off record is emptied.
void takebackmelds();
// Gin Rummy: the talon holds two cards or fewer after a discard, or the hand ends for it.
bool stocknearlyout();
// Every seat but 1 shows its hand once the hand is over.
bool showhandopen(int stack);

// --- the hand's end and the match (romme_match.cpp) ---
// Gin Rummy's deadwood of a set: its points, less its highest card unless `full` or the
// knocker has discarded.
int deadwood(const THand& h, bool full);
// Gin Rummy: may the active seat knock now (the offer is over, its deadwood after discarding
// its highest card is within the knock limit)?
bool canknock();
// Gin Rummy: may the knocker discard hand slot `slot` and stay within the knock limit?
bool gincanplaycard(int slot);
void scorehand();
void resultlist1(const central::TGameResult& r, std::string& text);
bool matchover(const central::TGameResult& r);
void resultlist2(const central::TGameResult& r, std::string& text);
int32_t bonuspoints(int seat, int kind);
std::string bonustext(int kind);
void highscoretext(std::string& text);
// The self-play's check of a finished hand: every card of the deck in one place, only melds
// on the table, and the points as the scoring gives them; a problem text, empty when sound.
std::string selfplaycheck(const central::TGameResult& r);

}  // namespace romme
