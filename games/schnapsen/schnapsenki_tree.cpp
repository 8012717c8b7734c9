// The search tree's nodes: the children of a position with the forward pruning, and the
// expansion of a node by the rules of the deal with its evaluation.
#include <algorithm>
#include <bit>

#include "core/typen.h"
#include "games/schnapsen/schnapsenki.h"

namespace schnapsenki {

namespace {

int points(TCardByte c) {
  static constexpr int byrank[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
  const int r = rankof(c);
  return r >= 0 && r <= 8 ? byrank[r] : 0;
}

int other(int seat) { return seat == 1 ? 2 : 1; }

template <class Test>
bool holds(const THandRow& h, const Test& test) {
  for (int i = 0; i < h.n; ++i)
    if (test(h.c[i])) return true;
  return false;
}

// What the follow rule and the pruning ask of the hand of the seat to move, in one pass: the
// lowest ranks, the lead suit's lowest and highest, and which cards the hand holds.
struct THandFacts {
  int lead = 0, leadrank = 0;
  int lowest = 1000, lowestplain = 1000;  // of every card, of the cards not trump
  int leadlo = 1000, leadhi = 0;          // the lead suit's ranks
  bool higher = false, trump = false;     // a card above the lead, a trump
  THandFacts(const THandRow& hand, const TPosition& n, int trumpsuit) {
    if (n.trickcount != 0) lead = suitof(n.trick[0]), leadrank = rankof(n.trick[0]);
    for (int i = 0; i < hand.n; ++i) {
      const int r = rankof(hand.c[i]), s = suitof(hand.c[i]);
      lowest = std::min(lowest, r);
      if (s != trumpsuit) lowestplain = std::min(lowestplain, r);
      if (s == trumpsuit) trump = true;
      if (s == lead) {
        leadlo = std::min(leadlo, r), leadhi = std::max(leadhi, r);
        if (r > leadrank) higher = true;
      }
    }
  }
  // The follow rule of the deal: a higher card of the lead suit, else the lead suit, else a
  // trump, else any card.
  bool follows(TCardByte c, int trumpsuit) const {
    if (higher) return suitof(c) == lead && rankof(c) > leadrank;
    if (leadhi > 0) return suitof(c) == lead;
    return !trump || suitof(c) == trumpsuit;
  }
};

// The forward pruning of card `c` on the facts of its hand: an ace or ten led beside a lower
// plain card, a trump led beside a plain card under the ace, a high discard beside a lower
// card, the card just under the highest of the lead suit above the lead, or a card under the
// lead beside a lower one of its suit.
bool prunes(TCardByte c, const THandFacts& f, bool leading, int trump) {
  const int r = rankof(c), s = suitof(c);
  if (leading) {
    if (s != trump && (r == typen::rAce || r == typen::r10) && f.lowestplain < r) return true;
    return s == trump && f.lowestplain < typen::rAce;
  }
  if (s != f.lead && s != trump) return r > typen::rJack && f.lowest < r;
  if (s == f.lead) {
    if (r > f.leadrank && r + 1 == f.leadhi) return true;
    return r < f.leadrank && f.leadlo < r;
  }
  return false;
}

int winnerof(TCardByte lead, TCardByte second, int secondseat, int trump) {
  const bool beats = (suitof(second) == suitof(lead) && rankof(second) > rankof(lead)) ||
                     (suitof(second) == trump && suitof(lead) != trump);
  return beats ? secondseat : other(secondseat);
}

}  // namespace

void TBaumBuilder::addchildren(int32_t n, int depth) {
  TNode* const pool = pool_.get();
  TNode& p = pool[n];
  const TPosition& at = position(n);
  const THandRow& hand = at.hand[at.next - 1];
  const bool leading = at.trickcount == 0, strict = at.strict != 0;
  const int cards = hand.n;
  // The allowed options as bits: bit 0 the closing, bit i the card at position i. The hand's
  // facts are gathered only where the follow rule or the pruning asks for them.
  uint32_t allowed = !strict && leading && rules.closing ? 1u : 0u;
  const uint32_t everycard = ((1u << cards) - 1u) << 1;
  if (leading && strict) {
    allowed |= everycard;
  } else if (strict) {
    const THandFacts facts(hand, at, rules.trump);
    for (int i = 1; i <= cards; ++i)
      if (facts.follows(hand.c[i - 1], rules.trump)) allowed |= 1u << i;
  } else {
    // The pruning (never on a strict trick, never of the closing) drops no last option.
    const THandFacts facts(hand, at, rules.trump);
    allowed |= everycard;
    int options = cards + int(allowed & 1u);
    const int before = options;
    for (int i = 1; i <= cards; ++i)
      if (options > 1 && prunes(hand.c[i - 1], facts, leading, rules.trump)) {
        allowed &= ~(1u << i);
        --options;
      }
    dropped += before - options;
  }
  // The children written from one pattern, the parent's counters once.
  const int32_t room = std::min(expansionlimit, poolsize);
  TNode child;
  child.parent = n;
  child.win = p.win;
  child.average = p.average;
  child.kind = p.kind;
  child.tomove = p.tomove;
  child.depth = uint8_t(depth);
  child.card = p.card;
  const int32_t start = count;
  int32_t k = start;
  for (; allowed != 0 && k < room; allowed &= allowed - 1, ++k) {
    child.move = uint8_t(std::countr_zero(allowed));
    pool[k] = child;
  }
  const int32_t made = k - start;
  if (made == 0) return;
  if (p.children == 0) p.first = start;
  p.children = uint8_t(p.children + made);
  count = k;
  queuelength += made;
}

int TBaumBuilder::playcard(TPosition& at, int seat, int index) const {
  THandRow& hand = at.hand[seat - 1];
  const TCardByte c = hand.take(index - 1);
  at.trickwinner = 0;
  if (at.trickcount == 0) {
    at.trick[0] = c;
    at.trickcount = 1;
    // A queen or king led beside its partner announces the marriage.
    const int r = rankof(c), s = suitof(c);
    const int partner = r == typen::rQueen ? typen::rKing : r == typen::rKing ? typen::rQueen : 0;
    if (partner && holds(hand, [&](TCardByte x) { return x == cardbyte(partner, s); }))
      at.marriages[seat - 1] = uint8_t(at.marriages[seat - 1] + (s == rules.trump ? 40 : 20));
    return 0;
  }
  at.trick[1] = c;
  const int winner = winnerof(at.trick[0], c, seat, rules.trump);
  at.trickwinner = int8_t(winner);
  at.trickcount = 0;
  at.points[winner - 1] = uint8_t(at.points[winner - 1] + points(at.trick[0]) + points(c));
  if (!at.strict) {
    if (at.talon.n > 0) at.hand[winner - 1].add(at.talon.pop());
    if (at.talon.n == 0) {
      if (at.trumpcard) at.hand[other(winner) - 1].add(at.trumpcard);
      at.trumpcard = 0;
    } else {
      at.hand[other(winner) - 1].add(at.talon.pop());
    }
    if (at.talon.n == 0) at.strict = 1;
  }
  return winner;
}

void TBaumBuilder::evaluate(TNode& values, TPosition& n) const {
  const int me = rules.searchseat, you = other(me);
  int decided = 0;
  for (int seat = 1; seat <= 2; ++seat)
    if (n.total(seat) >= 66) decided = seat;
  if (n.hand[0].n == 0 && n.hand[1].n == 0 && n.trickwinner > 0 && decided == 0) {
    const int w = n.trickwinner;
    if (n.closer == 0) {
      decided = w;
      if (rules.sechsundsechzig)
        n.marriages[w - 1] = uint8_t(n.marriages[w - 1] + 10);
      else
        n.marriages[w - 1] = uint8_t(std::max(0, 100 - n.total(w)));
    } else {
      decided = other(n.closer);
    }
  }
  const float weight = n.strict && n.closer != 0 ? 2.0f : 1.0f;
  const float diff = 0.01f * float(n.total(me) - n.total(you));
  const float depth = 0.01f * float(values.depth);
  float value = diff;
  if (decided == me) {
    value = weight - depth + diff;
    values.tomove = 2;
  } else if (decided == you) {
    value = depth - weight + diff;
    values.tomove = 2;
  } else if (n.strict && n.closer == me) {
    value = -0.5f;
  }
  values.win = values.average = value;
}

void TBaumBuilder::expand(int32_t k) {
  TNode& n = node(k);
  const TNode& p = node(n.parent);
  TPosition& at = position(k);
  at = position(n.parent);
  n.depth = uint8_t(p.depth + 1);
  deepest = std::max(deepest, int32_t(n.depth));
  n.kind = p.tomove;
  if (n.move == 0) {
    n.tomove = p.tomove;
    at.mover = at.next;
    at.strict = 1;
    at.closer = at.next;
  } else {
    at.mover = at.next;
    at.next = uint8_t(other(at.mover));
    n.tomove = p.tomove == 1 ? 0 : 1;
    n.card = at.hand[at.mover - 1].c[n.move - 1];
    const int winner = playcard(at, at.mover, n.move);
    if (winner > 0) {
      at.next = uint8_t(winner);
      n.tomove = winner == rules.searchseat ? 1 : 0;
    }
  }
  evaluate(n, at);
}

}  // namespace schnapsenki
