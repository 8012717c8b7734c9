#pragma once
// The category walk under the poker computer player's win chances (pokerwin.cpp): every
// instance of a hand category's pattern in walking order, built from the known cards and the
// deck of unseen cards, with its completion chance. The deck keeps its cards as bits by their
// place in it, so that filling a slot, counting a slot's cards and taking a card out are a few
// mask operations, with the cards in the order the walk has always taken them. Pure and
// allocation-free.
#include <array>
#include <cstdint>

#include "core/typen.h"
#include "games/poker/pokerhand.h"

namespace pokerwalk {

using typen::TCard;
using typen::THand64;

// One card a pattern instance needs: a rank, a suit, or both (0 for any).
struct TSlot {
  uint8_t rank = 0, suit = 0;
};

// An instance of a pattern: its slots and, once built, its cards.
struct TInstance {
  TSlot slot[5];
  int slots = 0;
  THand64 cards;       // the instance's cards, known ones and drawn ones
  TSlot missing[5];    // the slots filled from the unseen deck
  TCard drawn[5];
  int place[5] = {};   // the drawn cards' places in the deck (known apart from the deck only)
  int m = 0;
};

bool fits(TCard c, TSlot s);
bool holds(const THand64& h, TCard c);
void add(THand64& h, TCard c);
void remove(THand64& h, TCard c);
// Highest card value first; cards of equal value keep their order.
THand64 sorted(THand64 h);
int countfitting(const THand64& h, TSlot s);
// The known cards of the suit and the draws still available can make five.
bool suitenough(const THand64& known, int suit, int draws);

// The unseen cards an enumeration draws from. Place i is card i + 1 of `cards`; a set of
// places is a 64-bit mask, and the deck as the walk goes on is the set of places left.
struct TDeck {
  THand64 cards;
  uint64_t all = 0;
  std::array<uint64_t, 16> rank{};    // the places of each rank code
  std::array<uint64_t, 5> suit{};     // the places of each suit
  std::array<uint8_t, 64> byvalue{};  // the places by card value, highest first, equal ones in order
  std::array<int32_t, 64> value{};    // each place's card value
  bool plain = true;                  // poker cards only (rank code below 16, suit 1 to 4), none twice
};
TDeck deckof(const THand64& unseen);

// The places of the cards that fit the slot.
uint64_t fitting(const TDeck& d, TSlot s);
// The known cards are all different and none is in the deck: a card the instance holds is
// then one it took, and the places tell which.
bool apart(const THand64& known, const TDeck& d);

// Known cards that `apart` accepts, by their index in the known set (1..31) as bits: all of
// them, and those of each rank code and of each suit, so that the first free known card that
// fits a slot is a lowest bit.
struct TKnownBits {
  uint32_t all = 0;
  std::array<uint32_t, 16> rank{};
  std::array<uint32_t, 5> suit{};
};
TKnownBits knownbits(const THand64& known);

// Fills the instance's slots from the known cards (sorted), then from the deck's places
// `left`, the last place first, while draws are left; false when a slot stays empty.
// `apartbits`: the known cards' bits where they are apart from the deck, else nullptr (the
// slots are then filled card by card).
bool build(TInstance& in, const THand64& known, const TDeck& d, uint64_t left, int draws, const TKnownBits* apartbits);
// The first place left that holds the card (63 when none).
int firstplace(const TDeck& d, uint64_t left, TCard c);
// The completion chance of a built instance (a the draws available).
float completion(const TInstance& in, int category, const TDeck& d, uint64_t left, int a);
// The instance's cards made up to five with the highest remaining known cards, then with the
// deck's highest.
THand64 completed(const THand64& cards, const THand64& known, const TDeck& d, uint64_t left);

// Calls visit with every instance of the category's pattern in walking order: ranks from the
// ace down, straights by top rank from the ace down to the 5 (the ace low again after the
// 2), suits 1 to 4, two groups by first rank and then second rank.
template <class F>
void walk(int category, F&& visit) {
  using namespace pokerchips;
  using namespace typen;
  THandPattern p;
  setpattern(category, p);
  TInstance in;
  if (p.consecutive) {
    for (int top = rAce, tops = 0; tops < 10; top = lowerrank(top), ++tops) {
      if (p.acefirst && top != rAce) break;
      for (uint8_t suit = 1; suit <= (p.samesuit ? 4 : 1); ++suit) {
        in.slots = 5;
        for (int i = 0, r = top; i < 5; ++i, r = lowerrank(r)) in.slot[i] = TSlot{uint8_t(r), p.samesuit ? suit : uint8_t(0)};
        visit(in);
      }
    }
  } else if (p.samesuit) {
    for (uint8_t suit = 1; suit <= 4; ++suit) {
      in.slots = 5;
      for (auto& s : in.slot) s = TSlot{0, suit};
      visit(in);
    }
  } else if (p.twogroups) {
    for (int r1 = rAce, i1 = 0; i1 < 13; r1 = lowerrank(r1), ++i1)
      for (int r2 = category == hcfullhouse ? int(rAce) : lowerrank(r1), i2 = category == hcfullhouse ? 0 : i1 + 1;
           i2 < 13; r2 = lowerrank(r2), ++i2) {
        if (r2 == r1) continue;
        in.slots = 0;
        for (int i = 0; i < p.g1; ++i) in.slot[in.slots++] = TSlot{uint8_t(r1), 0};
        for (int i = 0; i < p.g2; ++i) in.slot[in.slots++] = TSlot{uint8_t(r2), 0};
        visit(in);
      }
  } else {
    for (int r = rAce, i = 0; i < 13; r = lowerrank(r), ++i) {
      in.slots = p.needed;
      for (int s = 0; s < p.needed; ++s) in.slot[s] = TSlot{uint8_t(r), 0};
      visit(in);
    }
  }
}

// Calls visit(instance, its completion chance, the places left) with every instance of the
// category that the known cards (sorted) and the deck can build, in walking order; after the
// visit an instance's one missing card leaves the deck, so later instances do not count it
// again.
template <class F>
void eachbuilt(int category, const THand64& known, const TDeck& d, int draws, F&& visit) {
  uint64_t left = d.all;
  const bool isapart = apart(known, d);
  const TKnownBits bits = isapart ? knownbits(known) : TKnownBits{};
  const bool suited = category == pokerchips::hcflush || category == pokerchips::hcstraightflush ||
                      category == pokerchips::hcroyalflush;
  walk(category, [&](TInstance& in) {
    if (suited && !suitenough(known, in.slot[0].suit, draws)) return;
    if (!build(in, known, d, left, draws, isapart ? &bits : nullptr)) return;
    visit(static_cast<const TInstance&>(in), completion(in, category, d, left, draws), left);
    if (in.m == 1) left &= ~(1ull << (isapart ? in.place[0] : firstplace(d, left, in.drawn[0])));
  });
}

}  // namespace pokerwalk
