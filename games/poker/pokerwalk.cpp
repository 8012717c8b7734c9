// Built optimised in every build type and without the sanitizers' instrumentation (see
// CMakeLists.txt): the win chances walk their instances here.
#include "games/poker/pokerwalk.h"

#include <algorithm>

#include "games/chips/pokerchips.h"
#include "games/poker/pokerki.h"

namespace pokerwalk {

namespace {

int popcount(uint64_t m) { return __builtin_popcountll(m); }

// The cards of the places left, in their order.
THand64 cardsleft(const TDeck& d, uint64_t left) {
  // Bit i stands for card i + 1, since the hands count their cards from 1 and the places from 0.
  THand64 h;
  for (int i = 0; i < d.cards.anz; ++i)
    if (left >> i & 1) add(h, d.cards.k[i + 1]);
  return h;
}

// The slot filled the way the walk has always done it, on the cards themselves: the first
// known card that fits and is not yet the instance's, else the last such card of the deck.
bool fillslowly(TInstance& in, int s, const THand64& known, const THand64& deck, int draws) {
  // Known cards cost no draw; only the deck loop below adds to in.m and stops at draws. The place
  // is not recorded on this path, so eachbuilt looks it up with firstplace.
  for (int i = 1; i <= known.anz; ++i)
    if (fits(known.k[i], in.slot[s]) && !holds(in.cards, known.k[i])) {
      add(in.cards, known.k[i]);
      return true;
    }
  for (int i = deck.anz; i >= 1 && in.m < draws; --i)
    if (fits(deck.k[i], in.slot[s]) && !holds(in.cards, deck.k[i])) {
      add(in.cards, deck.k[i]);
      in.missing[in.m] = in.slot[s];
      in.drawn[in.m++] = deck.k[i];
      return true;
    }
  return false;
}

}  // namespace

bool fits(TCard c, TSlot s) { return (s.rank == 0 || c.rank == s.rank) && (s.suit == 0 || c.suit == s.suit); }

bool holds(const THand64& h, TCard c) {
  for (int i = 1; i <= h.anz; ++i)
    if (h.k[i].rank == c.rank && h.k[i].suit == c.suit) return true;
  return false;
}

void add(THand64& h, TCard c) {
  // A full hand drops the card silently.
  if (h.anz < typen::maxhand64) h.k[++h.anz] = c;
}

void remove(THand64& h, TCard c) {
  for (int i = 1; i <= h.anz; ++i)
    if (h.k[i].rank == c.rank && h.k[i].suit == c.suit) {
      for (int j = i; j < h.anz; ++j) h.k[j] = h.k[j + 1];
      --h.anz;
      return;
    }
}

THand64 sorted(THand64 h) {
  // Insertion sort; the strict comparison is what keeps cards of equal value in their order.
  for (int i = 2; i <= h.anz; ++i)
    for (int j = i; j > 1 && pokerchips::cardvalue(h.k[j]) > pokerchips::cardvalue(h.k[j - 1]); --j)
      std::swap(h.k[j], h.k[j - 1]);
  return h;
}

int countfitting(const THand64& h, TSlot s) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += fits(h.k[i], s) ? 1 : 0;
  return n;
}

bool suitenough(const THand64& known, int suit, int draws) {
  // Three known cards of the suit and two draws make 5 and pass; with one draw the suit is skipped
  // before anything is built.
  return countfitting(known, TSlot{0, uint8_t(suit)}) + draws >= 5;
}

TDeck deckof(const THand64& unseen) {
  TDeck d;
  d.cards = unseen;
  uint64_t seen = 0;
  for (int i = 0; i < unseen.anz; ++i) {
    const TCard c = unseen.k[i + 1];
    const uint64_t place = 1ull << i;
    d.all |= place;
    d.value[size_t(i)] = pokerchips::cardvalue(c);
    // Such a card keeps its place in `all` and its value but enters no rank or suit mask, so
    // `fitting` has to test the cards one by one for this deck.
    if (c.rank >= 16 || c.suit < 1 || c.suit > 4) {
      d.plain = false;
      continue;
    }
    // Each suit has 16 bits of its own: rank code 14 of suit 2 is bit 30. A bit already seen means
    // a duplicate, which also ends `plain`.
    const uint64_t card = 1ull << ((c.suit - 1) * 16 + c.rank);
    d.plain = d.plain && !(seen & card);
    seen |= card;
    d.rank[c.rank] |= place;
    d.suit[c.suit] |= place;
  }
  // The places by value: an insertion sort that moves a card only past lower values, as
  // `sorted` does.
  for (int i = 0; i < unseen.anz; ++i) {
    int j = i;
    for (; j > 0 && d.value[size_t(i)] > d.value[d.byvalue[size_t(j - 1)]]; --j) d.byvalue[size_t(j)] = d.byvalue[size_t(j - 1)];
    d.byvalue[size_t(j)] = uint8_t(i);
  }
  return d;
}

uint64_t fitting(const TDeck& d, TSlot s) {
  if (!d.plain) {
    uint64_t m = 0;
    for (int i = 0; i < d.cards.anz; ++i) m |= fits(d.cards.k[i + 1], s) ? 1ull << i : 0;
    return m;
  }
  uint64_t m = d.all;
  // A code beyond the table matches nothing, which also keeps the index within the array.
  if (s.rank != 0) m &= s.rank < 16 ? d.rank[s.rank] : 0;
  if (s.suit != 0) m &= s.suit <= 4 ? d.suit[s.suit] : 0;
  return m;
}

bool apart(const THand64& known, const TDeck& d) {
  // An index must fit a 32-bit mask whose bit 0 stays unused, hence at most 31 known cards.
  if (!d.plain || known.anz > 31) return false;
  for (int i = 1; i <= known.anz; ++i) {
    const TCard c = known.k[i];
    if (c.rank >= 16 || c.suit < 1 || c.suit > 4) return false;
    for (int j = 1; j < i; ++j)
      if (known.k[j].rank == c.rank && known.k[j].suit == c.suit) return false;
    // In a plain deck a rank mask and a suit mask share at most one place, that of this very card.
    if (d.rank[c.rank] & d.suit[c.suit]) return false;
  }
  return true;
}

TKnownBits knownbits(const THand64& known) {
  TKnownBits b;
  for (int i = 1; i <= known.anz && i < 32; ++i) {
    const TCard c = known.k[i];
    if (c.rank >= 16 || c.suit < 1 || c.suit > 4) continue;
    b.all |= 1u << i;
    b.rank[c.rank] |= 1u << i;
    b.suit[c.suit] |= 1u << i;
  }
  return b;
}

bool build(TInstance& in, const THand64& known, const TDeck& d, uint64_t left, int draws, const TKnownBits* apartbits) {
  // The walk reuses one instance, so the last build's cards and draws are cleared while the slots
  // stay. After a false return the instance is only partly filled.
  in.cards.anz = 0;
  in.m = 0;
  if (!apartbits) {
    const THand64 deck = cardsleft(d, left);
    for (int s = 0; s < in.slots; ++s)
      if (!fillslowly(in, s, known, deck, draws)) return false;
    return true;
  }
  // The known cards are apart from the deck and from one another: the instance holds a
  // card when it took it (`taken` the known ones by index, `drawn` the deck's by place).
  const TKnownBits& kb = *apartbits;
  uint32_t taken = 0;
  uint64_t drawn = 0;
  for (int s = 0; s < in.slots; ++s) {
    const TSlot slot = in.slot[s];
    bool found = false;
    // The first known card not yet taken that fits the slot.
    uint32_t fit = kb.all & ~taken;
    if (slot.rank != 0) fit &= slot.rank < 16 ? kb.rank[slot.rank] : 0;
    if (slot.suit != 0) fit &= slot.suit <= 4 ? kb.suit[slot.suit] : 0;
    if (fit) {
      // The lowest bit is the first fitting card in the known order, the highest in value when the
      // set is sorted.
      const int i = __builtin_ctz(fit);
      add(in.cards, known.k[i]);
      taken |= 1u << i;
      found = true;
    }
    if (!found && in.m < draws) {
      // `left` does not change during a build, so `drawn` keeps two slots of the same rank or suit
      // from taking the same card.
      const uint64_t free = left & fitting(d, slot) & ~drawn;
      if (free) {
        // The highest set bit is the last place: with places 2 and 4 free, place 4 is taken, which
        // is card 5.
        const int place = 63 - __builtin_clzll(free);
        const TCard c = d.cards.k[place + 1];
        add(in.cards, c);
        drawn |= 1ull << place;
        in.missing[in.m] = slot;
        in.drawn[in.m] = c;
        in.place[in.m++] = place;
        found = true;
      }
    }
    if (!found) return false;
  }
  return true;
}

float completion(const TInstance& in, int category, const TDeck& d, uint64_t left, int a) {
  using namespace pokerchips;
  using pokerki::drawprobability;
  using pokerki::hypergeometric;
  // Nothing left to draw is certain, and a high card needs no particular card.
  if (in.m == 0 || category == hchighcard) return 1.0f;
  // N is the whole deck, while the counts look only at the places left; cards that eachbuilt has
  // taken out therefore lower the good cards but not N.
  const int N = d.cards.anz;
  const auto count = [&](TSlot s) { return popcount(left & fitting(d, s)); };
  const int c0 = count(in.missing[0]);
  const int c1 = in.m > 1 ? count(in.missing[1]) : 0;
  switch (category) {
    case hcroyalflush:
    case hcstraightflush:
      if (in.m == 1) return drawprobability(1, N, a);
      if (in.m == 2) return drawprobability(1, N, a, true, 1);
      return hypergeometric(in.m, N, a, in.m);
    case hcflush:
      if (in.m == 1) return drawprobability(c0, N, a);
      // Both missing cards are of one suit, so the first one drawn leaves c0 - 1 for the second.
      if (in.m == 2) return drawprobability(c0, N, a, true, c0 - 1);
      return hypergeometric(c0, N, a, in.m);
    case hcstraight: {
      if (in.m == 1) return drawprobability(c0, N, a);
      // The two missing ranks differ in a straight, so the second card has its own count.
      if (in.m == 2) return drawprobability(c0, N, a, true, c1);
      int good = 0;
      for (int i = 0; i < in.m; ++i) good += count(in.missing[i]);
      return hypergeometric(good, N, a, in.m);
    }
    case hcfullhouse:
    case hctwopairs: {
      if (in.m == 1) return hypergeometric(c0, N, a, 1);
      if (in.m == 2 && in.missing[0].rank == in.missing[1].rank) return hypergeometric(c0, N, a, 2);
      if (in.m == 2) return drawprobability(c0, N, a, true, c1);
      // More than two missing cards: each rank's share drawn on its own.
      int need0 = 0;
      // With an ace and two kings missing, need0 is 1 and need1 is 2. For N = 47 and a = 4 the
      // kings are then counted over 46 cards and 3 draws, as the ace has used one of each.
      for (int i = 0; i < in.m; ++i) need0 += in.missing[i].rank == in.missing[0].rank ? 1 : 0;
      const int need1 = in.m - need0;
      TSlot other{};
      for (int i = 0; i < in.m; ++i)
        if (in.missing[i].rank != in.missing[0].rank) other = in.missing[i];
      const float p0 = hypergeometric(c0, N, a, need0);
      return need1 > 0 ? p0 * hypergeometric(count(other), N - need0, a - need0, need1) : p0;
    }
    default:
      // The remaining categories fill their slots with a single rank, so c0 covers every missing
      // card.
      return hypergeometric(c0, N, a, in.m);
  }
}

int firstplace(const TDeck& d, uint64_t left, TCard c) {
  for (int i = 0; i < d.cards.anz; ++i)
    if ((left >> i & 1) && d.cards.k[i + 1].rank == c.rank && d.cards.k[i + 1].suit == c.suit) return i;
  // 63 is still a valid shift, so a caller can turn the result into a mask unchecked.
  return 63;
}

// Expects the known cards sorted, as it takes them from the front. A hand of five or more is
// returned unchanged, and it stays shorter than five if both sources run out.
THand64 completed(const THand64& cards, const THand64& known, const TDeck& d, uint64_t left) {
  THand64 h = cards;
  for (int i = 1; i <= known.anz && h.anz < 5; ++i)
    if (!holds(h, known.k[i])) add(h, known.k[i]);
  for (int i = 0; i < d.cards.anz && h.anz < 5; ++i) {
    const int place = d.byvalue[size_t(i)];
    // The instance's drawn cards are still among the places left, so without the holds test they
    // could be added twice.
    if ((left >> place & 1) && !holds(h, d.cards.k[place + 1])) add(h, d.cards.k[place + 1]);
  }
  return h;
}

}  // namespace pokerwalk
