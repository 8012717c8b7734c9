// The cards of Schnapsen and Sechsundsechzig: the deck, the points, following, the winner of
// a trick, marriages and the seats' points.
#include <string>

#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/schnapsen/schnapsen.h"
#include "games/schnapsen/schnapsenki.h"
#include "games/trickai/trickrules.h"

namespace schnapsen {

using typen::TCard;
using typen::TSpieler;

// The rules below take the trump, the strict flag and the variant flag from this block and the
// hands and piles from the shared stacks, so they judge the deal as it stands at the call. The
// reference leads to the game's own state: whatever is written through it stays.
central::TSchnapsenBlock& block() { return central::cgblock<central::TSchnapsenBlock>(); }
central::TGameState& gs() { return central::cg().gs; }
bool sechsundsechzig() { return block().sechsundsechzig != 0; }

// The same points as in the other trick games: jack 2, queen 3, king 4, ten 10, ace 11, nine 0.
int cardpoints(TCard c) { return trickrules::cardpoints(c); }

// The lowest rank sets the deck's size and also names the card that may be exchanged for the trump
// card. The ranks from here up to the ace have to be consecutive numbers, since decksize and
// builddeck count through them.
int lowestrank() { return sechsundsechzig() ? typen::r9 : typen::rJack; }
int decksize() { return 4 * (typen::rAce - lowestrank() + 1); }
int handsize() { return sechsundsechzig() ? 6 : 5; }

// Suit 1 gets the highest values and suit 4 the lowest: rank 8 of suit 1 is 408, rank 1 of suit 4
// is 101. A rank adds at most 8 to steps of 100, so suits never overlap.
void buildordertable() {
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 8; ++rank) gtool::valuetab()[suit][rank] = 500 - 100 * suit + rank;
}

// The variant flag must be set before this runs, because lowestrank depends on it. Each slot is
// reset before its card is set, so nothing of the last deal clings to it.
void builddeck() {
  TSpieler& stack = glu::stacks()[talon];
  int n = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = lowestrank(); rank <= typen::rAce; ++rank) {
      stack.slot[++n] = typen::TCardSlot{};
      stack.slot[n].card = skat_1::makecard(rank, suit);
    }
  stack.anz = int16_t(n);
  gtool::shufflestack(stack);
}

namespace {

bool holds(const TSpieler& hand, const auto& test) {
  for (int i = 1; i <= hand.anz; ++i)
    if (test(hand.slot[i].card)) return true;
  return false;
}

}  // namespace

// The duties are tried from the strictest down, and the first one the hand can meet decides: beat
// the lead in its suit, follow suit, play trump, play anything. With ace and jack of the led suit
// against its queen only the ace passes; with the jack alone the jack is forced, even if the hand
// holds trumps.
bool followrule(TCard c, TCard lead, const TSpieler& hand, bool strict) {
  if (!strict) return true;
  const int trump = block().trump;
  const auto higher = [&](TCard x) { return x.suit == lead.suit && x.rank > lead.rank; };
  if (holds(hand, higher)) return higher(c);
  if (holds(hand, [&](TCard x) { return x.suit == lead.suit; })) return c.suit == lead.suit;
  if (!holds(hand, [&](TCard x) { return x.suit == trump; })) return true;
  return c.suit == trump;
}

// The seat check keeps any other number from being used as a stack index. The follow duty starts
// when the talon is closed or when a draw begins with fewer than two cards in it.
bool mayfollow(TCard c, TCard lead) {
  const int seat = gs().akspieler;
  if (seat < 1 || seat > 2) return false;
  return followrule(c, lead, glu::stacks()[seat], block().strict != 0);
}

bool canfollow(TCard c, TCard lead) { return gs().phase == phPlay && mayfollow(c, lead); }

// A lead is free whatever the phase; only an answer to a card on the table goes through the phase
// and follow checks.
bool canplaycard(TCard c) {
  const TSpieler& table = glu::stacks()[tablepile];
  if (table.anz == 0) return true;
  return canfollow(c, table.slot[1].card);
}

// The second card wins only by a higher rank in the led suit or by trumping a lead that is no
// trump. A higher card of a third suit loses, and between two trumps the rank decides.
int trickwinnerof(TCard lead, TCard second, int secondseat) {
  const int trump = block().trump;
  const bool beats =
      (second.suit == lead.suit && second.rank > lead.rank) || (second.suit == trump && lead.suit != trump);
  return beats ? secondseat : seatback(secondseat);
}

// This counts on the seat on turn still being the one that played second, so it must be called
// before the turn passes on. An incomplete trick gives 0.
int trickwinner() {
  const TSpieler& table = glu::stacks()[tablepile];
  if (table.anz < 2) return 0;
  return trickwinnerof(table.slot[1].card, table.slot[2].card, gs().akspieler);
}

int pilepoints(int stack) {
  const TSpieler& s = glu::stacks()[stack];
  int sum = 0;
  for (int i = 1; i <= s.anz; ++i) sum += cardpoints(s.slot[i].card);
  return sum;
}

// The points are rebuilt from the piles each time, so repeated calls add nothing twice, but
// anything added directly to the points is lost. A marriage of 40 with an empty pile gives 0; with
// 26 in cards it gives 66 and the result is true.
bool updatepoints() {
  central::TSchnapsenBlock& b = block();
  bool reached = false;
  for (int seat = 1; seat <= 2; ++seat) {
    const int cards = pilepoints(pile(seat));
    // Marriages count once the seat has taken a trick with points.
    const int p = cards > 0 ? cards + b.marriagepoints[seat - 1] : 0;
    b.points[seat - 1] = p;
    if (p >= 66) reached = true;
  }
  return reached;
}

namespace {

bool compare(int test, int value, int rank, int suit) {
  // Tests 1 to 6 look at the rank and 7 to 12 at the suit, with the same six comparisons in the
  // same order: test 7 is again "equal", now for the suit.
  const int v = test <= 6 ? rank : suit;
  switch ((test - 1) % 6) {
    case 0: return v == value;
    case 1: return v > value;
    case 2: return v >= value;
    case 3: return v < value;
    case 4: return v <= value;
    default: return v != value;
  }
}

}  // namespace

// Gives the position of the first matching card, counted from 1, or -1. Note the parameter order:
// value2 belongs to test2. Test 1 with a king, test 7 with suit 3 and combination 1 finds the king
// of suit 3.
int findcard(const TSpieler& hand, int test1, int value1, int value2, int test2, int combination) {
  for (int i = 1; i <= hand.anz; ++i) {
    const TCard c = hand.slot[i].card;
    const bool a = test1 >= 1 && test1 <= 12 && compare(test1, value1, c.rank, c.suit);
    // A negative combination uses the first test alone.
    if (combination < 0) {
      if (a) return i;
      continue;
    }
    const bool b = test2 >= 1 && test2 <= 12 && compare(test2, value2, c.rank, c.suit);
    bool hit = false;
    // The cases are both, either, exactly one, neither and not both; any other number matches no
    // card.
    switch (combination) {
      case 1: hit = a && b; break;
      case 2: hit = a || b; break;
      case 3: hit = a != b; break;
      case 4: hit = !a && !b; break;
      case 5: hit = !(a && b); break;
      default: break;
    }
    if (hit) return i;
  }
  return -1;
}

bool hascard(const TSpieler& hand, int test1, int value1, int value2, int test2, int combination) {
  return findcard(hand, test1, value1, value2, test2, combination) > 0;
}

// The trump is 0 until play starts, and then there is nothing to exchange. Otherwise this looks
// for the lowest rank in the trump suit: the jack, or the nine in Sechsundsechzig.
int exchangecardindex(int seat) {
  if (seat < 1 || seat > 2 || block().trump == 0) return -1;
  return findcard(glu::stacks()[seat], 1, lowestrank(), block().trump, 7, 1);
}

namespace {

// The card the marriage test looks at, with its hand position; position 0 when none.
int testedposition(int mode, int seat) {
  const TSpieler& hand = glu::stacks()[seat];
  // Modes above 100 carry the position in seat 2's hand: 103 means its third card.
  if (mode > 100) return mode - 100 <= glu::stacks()[2].anz ? mode - 100 : 0;
  if (mode == 1 || mode == 2) {
    const int hover = glu::hovercard();
    return hover >= 1 && hover <= hand.anz ? hover : 0;
  }
  // The other modes take the card of the move being carried out.
  const int index = gs().getBlender.res_ii;
  return index >= 1 && index <= hand.anz ? index : 0;
}

}  // namespace

// Only a lead can announce, so the table must be empty. Modes below 20 answer for human seats
// only, and suit 0 accepts any suit. On success the partner's position is left in the block, where
// announce picks it up; on failure the old value stays.
bool marriagecheck(int mode, int suit) {
  central::TSchnapsenBlock& b = block();
  // The checks are nested without an early return so that busy is cleared on every way out.
  b.busy = 1;
  const int seat = mode > 100 ? 2 : gs().akspieler;
  bool found = false;
  if (glu::stacks()[tablepile].anz == 0 && seat >= 1 && seat <= 2 &&
      !(mode < 20 && !central::cg().ishumanseat(seat))) {
    const TSpieler& hand = glu::stacks()[seat];
    const int position = testedposition(mode, seat);
    if (position > 0) {
      const TCard c = hand.slot[position].card;
      // The request goes out before the pair is looked for, so it also happens for cards without a
      // marriage.
      if (mode == 1 && seat == 1) schnapsenki::requestsearch(seat, position);
      const int other = c.rank == typen::rQueen ? typen::rKing : c.rank == typen::rKing ? typen::rQueen : 0;
      const int partner = other ? findcard(hand, 1, other, c.suit, 7, 1) : -1;
      if (partner > 0 && (suit == 0 || suit == c.suit)) {
        b.partner = partner;
        found = true;
      }
    }
  }
  b.busy = 0;
  return found;
}

// A shown entry of 0 means no card, so position 0 must be refused or it would match an empty
// entry.
bool marriagecardshown(int stack, int position) {
  const central::TSchnapsenBlock& b = block();
  return stack == 2 && position > 0 && (b.shown[0] == position || b.shown[1] == position);
}

// Marriages that do not count yet stand in brackets: "(20)" while the pile has no points, "34"
// once it holds 14. The index into the marriage points needs the two piles to have neighbouring
// numbers.
std::string stacklabel(int stack) {
  if (stack != pile(1) && stack != pile(2)) return {};
  const int cards = pilepoints(stack);
  const int marriages = block().marriagepoints[stack - pile(1)];
  return cards > 0 ? std::to_string(cards + marriages) : "(" + std::to_string(marriages) + ")";
}

// Two seats: forward and back both give the other seat, whatever the seat order.
int seatforward(int seat) { return seat % 2 + 1; }
int seatback(int seat) { return seatforward(seat); }

}  // namespace schnapsen
