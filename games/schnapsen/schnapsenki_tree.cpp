// The search tree's nodes: the children of a position with the forward pruning, and the
// expansion of a node by the rules of the deal with its evaluation; the run of the queue that
// expands its nodes in turn.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "core/typen.h"
#include "games/schnapsen/schnapsenki.h"

namespace schnapsenki {

namespace {

int points(TCardByte c) {
  static constexpr int byrank[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
  const int r = rankof(c);
  return r >= 0 && r <= 8 ? byrank[r] : 0;
}

int other(int seat) { return 3 - seat; }  // seats 1 and 2

// All ones for an empty set, else 0.
uint32_t emptymask(uint32_t set) { return 0u - uint32_t(set == 0); }

// The lowest and highest rank of a set of ranks as bits, `none` for an empty set.
int lowestof(uint32_t ranks, int none) { return ranks != 0 ? std::countr_zero(ranks) : none; }
int highestof(uint32_t ranks) { return ranks != 0 ? 31 - std::countl_zero(ranks) : 0; }

// The cards of a set counted in a few steps: a processor of the build's kind need not count
// bits in one instruction, and std::popcount is then a call.
int cardcount(uint32_t x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  return int((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// The follow rule and the pruning read the hand of the seat to move as a set of the search's
// numbers (TSpot::hand) with the search's sets of a suit and of the ranks above a rank
// (TArrivals); `trumps` is the set of the trump suit (none while the trump is not known).

// The cards of the hand that the follow rule of the deal allows on the card led: a higher card
// of the lead suit, else the lead suit, else a trump, else any card.
[[gnu::always_inline]] inline uint32_t following(uint32_t hand, TCardByte led, const TArrivals& cards,
                                                 uint32_t trumps) {
  const int lead = suitof(led);
  const uint32_t suit = lead >= 1 && lead <= 4 ? hand & cards.suit[lead] : 0;
  const uint32_t higher = suit & cards.above[std::min(rankof(led), 8)];
  // Chosen from the last to the first by masks: which of them holds a card is as good as
  // random in the search, and a branch on it would miss every second time. A set with a card
  // keeps the ones before it out (its mask is 0); an empty one lets them through.
  const uint32_t trump = hand & trumps;
  uint32_t allowed = trump | (hand & emptymask(trump));
  allowed = suit | (allowed & emptymask(suit));
  return higher | (allowed & emptymask(higher));
}

// The cards of the hand that the forward pruning drops from a lead: an ace or ten beside a
// lower plain card, a trump beside a plain card under the ace.
[[gnu::always_inline]] inline uint32_t leadpruned(uint32_t hand, const TArrivals& cards, uint32_t trumps) {
  const uint32_t plain = hand & ~trumps;
  if ((plain & ~cards.above[typen::rAce - 1]) == 0) return 0;  // no plain card under the ace
  const bool undertens = (plain & ~cards.above[typen::r10 - 1]) != 0;
  return (plain & cards.above[undertens ? typen::r10 - 1 : typen::rAce - 1]) | (hand & trumps);
}

// The cards of the hand that the forward pruning drops on the card led: a high discard (above
// the jack) beside a lower card, the card just under the highest of the lead suit above the
// lead, or a card under the lead beside a lower one of its suit. The hand's lowest ranks are
// read off its set by suit and rank (`held`, TSpot::held) as ranks as bits, a rank's bit its
// code.
[[gnu::always_inline]] inline uint32_t followpruned(uint32_t hand, uint32_t held, TCardByte led,
                                                    const TArrivals& cards, uint32_t trumps) {
  const int lead = suitof(led), leadrank = rankof(led);
  const bool known = lead >= 1 && lead <= 4;
  const uint32_t ranks = ((held | held >> 8 | held >> 16 | held >> 24) & 0xFFu) << 1;
  const uint32_t ledranks = known ? ((held >> (8 * (lead - 1))) & 0xFFu) << 1 : 0;
  const uint32_t suit = known ? cards.suit[lead] : 0;
  uint32_t drop = hand & ~suit & ~trumps & cards.above[std::max(int(typen::rJack), lowestof(ranks, 8))];
  const int leadlo = lowestof(ledranks, 1000), leadhi = highestof(ledranks);
  if (leadhi - 1 > leadrank) drop |= hand & suit & cards.above[leadhi - 2] & ~cards.above[leadhi - 1];
  if (leadlo < leadrank) drop |= hand & suit & cards.above[leadlo] & ~cards.above[leadrank - 1];
  return drop;
}

// The comparisons joined without a branch (see following): who wins a trick is as good as
// random in the search. The other seat is the second seat with both bits turned (1 and 2).
int winnerof(TCardByte lead, TCardByte second, int secondseat, int trump) {
  const int beats = (int(suitof(second) == suitof(lead)) & int(rankof(second) > rankof(lead))) |
                    (int(suitof(second) == trump) & int(suitof(lead) != trump));
  return secondseat ^ (3 & (beats - 1));
}

// The search's card `i` drawn into the seat's hand (a full hand, as full as a row, takes none).
[[gnu::always_inline]] inline void give(TSpot& at, const TArrivals& cards, int seat, int i) {
  uint32_t& hand = at.hand[seat - 1];
  if (cards.full && std::popcount(hand) >= int(sizeof(THandRow::c))) return;
  hand |= uint32_t(1) << i;
  at.held[seat - 1] |= cards.bit[i];
}

// The search's card `i` played from the seat's hand on the position (see
// TBaumBuilder::playcard). This and the other steps of an expansion are kept inside the run of
// the queue: a call costs the frame that every function of the program keeps.
[[gnu::always_inline]] inline int playon(TSpot& at, const TArrivals& cards, int seat, int i, int trump) {
  const TCardByte c = cards.card[i];
  at.hand[seat - 1] &= ~(uint32_t(1) << i);
  at.held[seat - 1] &= ~cards.bit[i];
  at.trickwinner = 0;
  if (at.trickcount == 0) {
    at.trick[0] = c;
    at.trickcount = 1;
    // A queen or king led beside its partner announces the marriage.
    const int worth = suitof(c) == trump ? 40 : 20;
    const bool marriage = (at.held[seat - 1] & cards.partner[i]) != 0;
    at.marriages[seat - 1] = uint8_t(at.marriages[seat - 1] + (marriage ? worth : 0));
    return 0;
  }
  at.trick[1] = c;
  const int winner = winnerof(at.trick[0], c, seat, trump);
  at.trickwinner = int8_t(winner);
  at.trickcount = 0;
  at.points[winner - 1] = uint8_t(at.points[winner - 1] + points(at.trick[0]) + points(c));
  if (!at.strict) {
    // The talon's top is the card talonend - talon: each draw takes the next number.
    if (at.talon > 0) give(at, cards, winner, cards.talonend - at.talon--);
    if (at.talon == 0) {
      if (at.trumpcard) give(at, cards, other(winner), cards.talonend);
      at.trumpcard = 0;
    } else {
      give(at, cards, other(winner), cards.talonend - at.talon--);
    }
    if (at.talon == 0) at.strict = 1;
  }
  return winner;
}

// The position valued for the searching seat (see TBaumBuilder::evaluate).
[[gnu::always_inline]] inline void valueof(TNode& values, TSpot& n, const TTreeRules& rules) {
  const int me = rules.searchseat;
  int one = n.total(1), two = n.total(2);
  int decided = two >= 66 ? 2 : one >= 66 ? 1 : 0;
  if (decided == 0 && n.trickwinner > 0 && (n.hand[0] | n.hand[1]) == 0) {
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
    one = n.total(1);
    two = n.total(2);
  }
  // The searching seat's lead in points, then the win or loss of a decided deal (double for a
  // closing) less the depth, so that the shorter win and the longer loss count more.
  const bool closed = n.strict && n.closer != 0;
  const float weight = closed ? 2.0f : 1.0f;
  const float diff = 0.01f * float(me == 1 ? one - two : two - one);
  const float depth = 0.01f * float(values.depth);
  float value = diff;
  if (decided != 0) {
    value = decided == me ? weight - depth + diff : depth - weight + diff;
    values.tomove = 2;
  } else if (closed && n.closer == me) {
    value = -0.5f;
  }
  values.win = values.average = value;
}

// A new child of `parent` (node `n`) at `depth`, all but its move: its parent's values, and its
// parent's kind, side to move and card, which its expansion sets anew (a closing keeps the card).
TNode childpattern(const TNode& parent, int32_t n, int depth) {
  TNode child;
  child.parent = n;
  child.win = parent.win;
  child.average = parent.average;
  child.kind = parent.kind;
  child.tomove = parent.tomove;
  child.depth = uint8_t(depth);
  child.card = parent.card;
  return child;
}

// The node as it lies in memory on a little-endian machine: three words and the last four
// bytes, the move the lowest of them. Written so, a child is four stores made from registers;
// field by field (or copied from one written field by field, which the processor cannot
// forward to a wide load) it took a dozen.
constexpr bool nodewords = std::endian::native == std::endian::little && sizeof(TNode) == 28 && sizeof(float) == 4 &&
                           offsetof(TNode, parent) == 0 && offsetof(TNode, best) == 4 && offsetof(TNode, first) == 8 &&
                           offsetof(TNode, win) == 12 && offsetof(TNode, average) == 16 &&
                           offsetof(TNode, children) == 20 && offsetof(TNode, kind) == 21 &&
                           offsetof(TNode, tomove) == 22 && offsetof(TNode, depth) == 23 &&
                           offsetof(TNode, move) == 24 && offsetof(TNode, card) == 25;

// Writes the children of one node from `pattern` at `start`, one for each option of `options`
// from its lowest bit; answers the node after the last one written.
[[gnu::always_inline]] inline int32_t writechildren(TNode* pool, int32_t start, uint32_t options,
                                                    const TNode& pattern) {
  int32_t k = start;
  if constexpr (nodewords) {
    const uint64_t w0 = uint32_t(pattern.parent) | uint64_t(uint32_t(pattern.best)) << 32;
    const uint64_t w1 = uint32_t(pattern.first) | uint64_t(std::bit_cast<uint32_t>(pattern.win)) << 32;
    const uint64_t w2 = uint64_t(std::bit_cast<uint32_t>(pattern.average)) | uint64_t(pattern.children) << 32 |
                        uint64_t(pattern.kind) << 40 | uint64_t(pattern.tomove) << 48 | uint64_t(pattern.depth) << 56;
    const uint32_t w3 = uint32_t(pattern.card) << 8;
    for (; options != 0; options &= options - 1, ++k) {
      unsigned char* const to = reinterpret_cast<unsigned char*>(pool + k);
      const uint32_t last = w3 | uint32_t(std::countr_zero(options));
      std::memcpy(to, &w0, 8);
      std::memcpy(to + 8, &w1, 8);
      std::memcpy(to + 16, &w2, 8);
      std::memcpy(to + 24, &last, 4);
    }
  } else {
    for (; options != 0; options &= options - 1, ++k) {
      pool[k] = pattern;
      pool[k].move = uint8_t(std::countr_zero(options));
    }
  }
  return k;
}

// The options short of `room` children: the lowest bits kept, as the children are written.
uint32_t withinroom(uint32_t options, int32_t room) {
  uint32_t kept = 0;
  for (; options != 0 && room > 0; options &= options - 1, --room) kept |= options & (0u - options);
  return kept;
}

}  // namespace

// The tree's working set for one run of expansions: the pools and the rules, and the counters
// as locals of the run, written back to the builder once. Its steps are inlined into the
// builder's calls, so that the object is a local of each: the stores into the pools cannot
// touch its counters, and they stay in registers.
class TBaumBuilder::TGrowth {
 public:
  explicit TGrowth(TBaumBuilder& t)
      : t_(t),
        pool_(t.pool_.get()),
        positions_(t.positions_.get()),
        families_(t.families_.get()),
        rules_(t.rules),
        cards_(t.arrivals),
        trumps_(t.rules.trump >= 1 && t.rules.trump <= 4 ? t.arrivals.suit[t.rules.trump] : 0),
        room_(std::min(t.expansionlimit, poolsize)),
        count_(t.count),
        queuelength_(t.queuelength),
        readpos_(t.readpos),
        deepest_(t.deepest),
        dropped_(t.dropped),
        pops_(t.finishingpops),
        familycount_(t.familycount),
        nextfamily_(t.nextfamily),
        familyend_(t.familyend),
        passed_(t.passed) {}
  TGrowth(const TGrowth&) = delete;
  TGrowth& operator=(const TGrowth&) = delete;
  ~TGrowth() {
    t_.count = count_;
    t_.queuelength = queuelength_;
    t_.readpos = readpos_;
    t_.deepest = deepest_;
    t_.dropped = dropped_;
    t_.finishingpops = pops_;
    t_.familycount = familycount_;
    t_.nextfamily = nextfamily_;
    t_.familyend = familyend_;
    t_.passed = passed_;
  }

  void addchildren(int32_t n, int depth);
  void expand(int32_t k);
  int32_t run(int32_t most, bool finishing, const std::function<bool(int32_t)>* stop);
  // Every family not written yet written (see TFamily), the queue's place kept.
  void settle() {
    for (int32_t f = passed_ > 0 ? 0 : nextfamily_; f < familycount_; ++f)
      if (!families_[f].written) writefamily(families_[f]);
    passed_ = 0;
  }

 private:
  void writefamily(TFamily& f) {
    writechildren(pool_, f.first, f.options, childpattern(pool_[f.parent], f.parent, f.depth));
    f.written = 1;
  }
  // The queue's next family reached: its end, and the family (to be written or passed over).
  TFamily& reachfamily() {
    TFamily& f = families_[nextfamily_++];
    familyend_ = f.first + f.size;
    return f;
  }
  // The queue's head, its family written first when it begins one.
  int32_t takehead() {
    --queuelength_;
    const int32_t k = ++readpos_;
    if (k >= familyend_) writefamily(reachfamily());
    return k;
  }
  // The finishing phase's head: the next node whose parent's talon is closed or used up, the
  // others popped and passed over, or the last one popped when the queue runs out. A family
  // begun whose parent's talon is open and after which the queue holds more is passed over
  // whole, unwritten.
  int32_t takestricthead() {
    for (;;) {
      --queuelength_;
      const int32_t k = ++readpos_;
      ++pops_;
      if (k >= familyend_) {
        TFamily& f = reachfamily();
        const int32_t rest = f.size - 1;
        if (!positions_[f.parent].strict && queuelength_ > rest) {
          readpos_ += rest;
          queuelength_ -= rest;
          pops_ += rest;
          ++passed_;
          continue;
        }
        writefamily(f);
      }
      if (positions_[pool_[k].parent].strict || queuelength_ == 0) return k;
    }
  }
  TBaumBuilder& t_;
  TNode* const pool_;
  TSpot* const positions_;
  TFamily* const families_;
  const TTreeRules rules_;
  // A copy of the search's cards: the pools' stores of bytes cannot touch it.
  const TArrivals cards_;
  const uint32_t trumps_;  // the trump suit's cards
  const int32_t room_;
  int32_t count_, queuelength_, readpos_, deepest_, dropped_, pops_;
  int32_t familycount_, nextfamily_, familyend_, passed_;
};

[[gnu::always_inline]] inline void TBaumBuilder::TGrowth::addchildren(int32_t n, int depth) {
  TNode& p = pool_[n];
  const TSpot& at = positions_[n];
  const uint32_t hand = at.hand[at.next - 1];
  const bool leading = at.trickcount == 0, strict = at.strict != 0;
  // The allowed options as bits: bit 0 the closing, bit i the search's card i.
  uint32_t allowed = !strict && leading && rules_.closing ? 1u : 0u;
  if (leading && strict) {
    allowed |= hand;
  } else if (strict) {
    allowed |= following(hand, at.trick[0], cards_, trumps_);
  } else {
    // The pruning (never on a strict trick, never of the closing) drops no last option: where
    // it would drop every card and there is no closing, the last card in the hand's order stays.
    const uint32_t drop = leading ? leadpruned(hand, cards_, trumps_)
                                  : followpruned(hand, at.held[at.next - 1], at.trick[0], cards_, trumps_);
    uint32_t kept = allowed | (hand & ~drop);
    int dropcount = cardcount(drop);
    if (kept == 0 && hand != 0) {
      kept = uint32_t(1) << (31 - std::countl_zero(hand));
      --dropcount;
    }
    allowed = kept;
    dropped_ += dropcount;
  }
  // The children numbered and kept as a family (written when the queue reaches them), the
  // parent's counters once. A node has at most eight options: only near the pool's room can
  // they pass it.
  const int32_t start = count_;
  if (room_ - start < 8) allowed = withinroom(allowed, room_ - start);
  const int32_t made = cardcount(allowed);
  if (made == 0) return;
  if (p.children == 0) p.first = start;
  p.children = uint8_t(p.children + made);
  families_[familycount_++] = TFamily{n, start, allowed, uint8_t(depth), uint8_t(made), 0};
  count_ = start + made;
  queuelength_ += made;
}

// What the expansion needs of the parent (its node and its position: the seat to move and the
// card played) is read before the position is copied, from the parent's position, not from
// the copy just stored.
[[gnu::always_inline]] inline void TBaumBuilder::TGrowth::expand(int32_t k) {
  TNode& n = pool_[k];
  const int32_t parent = n.parent;
  const int move = n.move;
  const TNode& p = pool_[parent];
  const TSpot& from = positions_[parent];
  const int mover = from.next;
  const int parenttomove = p.tomove;
  const TCardByte card = cards_.card[move];
  n.depth = uint8_t(p.depth + 1);
  n.kind = uint8_t(parenttomove);
  TSpot& at = positions_[k];
  at = from;
  deepest_ = std::max(deepest_, int32_t(n.depth));
  at.mover = uint8_t(mover);
  if (move == 0) {
    n.tomove = uint8_t(parenttomove);
    at.strict = 1;
    at.closer = uint8_t(mover);
  } else {
    at.next = uint8_t(other(mover));
    n.tomove = parenttomove == 1 ? 0 : 1;
    n.card = card;
    const int winner = playon(at, cards_, mover, move, rules_.trump);
    if (winner > 0) {
      at.next = uint8_t(winner);
      n.tomove = winner == rules_.searchseat ? 1 : 0;
    }
  }
  valueof(n, at, rules_);
}

// The queue's nodes expanded in turn, each given its children, while the queue holds nodes,
// fewer than `most` are made, the depth limit is not reached (the breadth state) and `stop`
// (the real clock) lets the run go on. Past the depth limit (`finishing`) only the lines with
// the talon closed or used up go on. Answers the expansions made.
[[gnu::always_inline]] inline int32_t TBaumBuilder::TGrowth::run(int32_t most, bool finishing,
                                                                 const std::function<bool(int32_t)>* stop) {
  const int32_t limit = t_.depthlimit;
  int32_t made = 0;
  while (queuelength_ > 0 && made < most && (finishing || deepest_ < limit)) {
    if (stop && (*stop)(made)) break;
    const int32_t k = finishing ? takestricthead() : takehead();
    expand(k);
    const TNode& n = pool_[k];
    if ((n.depth < limit || positions_[k].strict) && n.tomove != 2) addchildren(k, n.depth + 1);
    ++made;
  }
  return made;
}

// Outside the run of the queue every node is written: the tree as the search made it.
void TBaumBuilder::addchildren(int32_t n, int depth) {
  TGrowth growth(*this);
  growth.settle();
  growth.addchildren(n, depth);
  growth.settle();
}

void TBaumBuilder::expand(int32_t n) {
  TGrowth growth(*this);
  growth.settle();
  growth.expand(n);
}

void TBaumBuilder::settle() { TGrowth(*this).settle(); }

int32_t TBaumBuilder::expandqueue(int32_t most, const std::function<bool(int32_t)>* stop) {
  return TGrowth(*this).run(most, state == finishing, stop);
}

// A position in half a cache line: the expansion copies one, and the pool holds one a node.
static_assert(sizeof(TSpot) == 32);

namespace {

// What a position with rows and a spot hold alike: the turned-up card, the trick, the
// points and the turn.
template <class From, class To>
void copytrickstate(const From& f, To& t) {
  t.trumpcard = f.trumpcard;
  std::memcpy(t.trick, f.trick, sizeof t.trick);
  std::memcpy(t.points, f.points, sizeof t.points);
  std::memcpy(t.marriages, f.marriages, sizeof t.marriages);
  t.trickcount = f.trickcount, t.trickwinner = f.trickwinner;  // the tricks
  t.closer = f.closer, t.strict = f.strict;                    // the closing
  t.mover = f.mover, t.next = f.next;                          // the turn
}

}  // namespace

TSpot TArrivals::lay(const TPosition& p) {
  *this = TArrivals{};
  TSpot s;
  int i = 0;
  for (int seat = 0; seat < 2; ++seat)
    for (int j = 0; j < p.hand[seat].n; ++j) {
      card[++i] = p.hand[seat].c[j];
      s.hand[seat] |= uint32_t(1) << i;
      s.held[seat] |= cardbit(card[i]);
    }
  for (int j = p.talon.n - 1; j >= 0; --j) card[++i] = p.talon.c[j];
  talonend = uint8_t(i + 1);
  full = p.hand[0].n >= int(sizeof(THandRow::c)) || p.hand[1].n >= int(sizeof(THandRow::c));
  card[talonend] = p.trumpcard;
  for (int k = 0; k < 32; ++k) {
    bit[k] = cardbit(card[k]);
    if (bit[k] == 0) continue;
    const int r = rankof(card[k]);
    const int mate = r == typen::rQueen ? typen::rKing : r == typen::rKing ? typen::rQueen : 0;
    partner[k] = mate != 0 ? cardbit(cardbyte(mate, suitof(card[k]))) : 0;
    suit[suitof(card[k])] |= uint32_t(1) << k;
    for (int r = 0; r < rankof(card[k]); ++r) above[r] |= uint32_t(1) << k;
  }
  s.talon = p.talon.n;
  copytrickstate(p, s);
  return s;
}

TPosition TArrivals::rows(const TSpot& s) const {
  TPosition p;
  for (int seat = 0; seat < 2; ++seat) {
    for (uint32_t m = s.hand[seat]; m != 0; m &= m - 1) p.hand[seat].add(card[std::countr_zero(m)]);
    p.held[seat] = s.held[seat];
  }
  for (int j = 0; j < s.talon; ++j) p.talon.add(card[talonend - 1 - j]);
  copytrickstate(s, p);
  return p;
}

int TBaumBuilder::playcard(TPosition& at, int seat, int index) const {
  TArrivals cards;
  TSpot s = cards.lay(at);
  // The card at place `index` is the hand's index-th bit.
  uint32_t m = s.hand[seat - 1];
  for (int j = 1; j < index && m != 0; ++j) m &= m - 1;
  if (m == 0) return 0;
  const int winner = playon(s, cards, seat, std::countr_zero(m), rules.trump);
  at = cards.rows(s);
  return winner;
}

void TBaumBuilder::evaluate(TNode& values, TSpot& position) const { valueof(values, position, rules); }

}  // namespace schnapsenki
