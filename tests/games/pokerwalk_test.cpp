// The category walk under the poker win chances: its deck as bits by place must build every
// instance exactly as the walk on the cards themselves (the first known card that fits, else
// the deck's last), take the same card out, and complete an instance with the same cards.
#include "games/poker/pokerwalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "games/poker/pokerki.h"
#include "tests/games/pokercards.h"

namespace {

using namespace pokerwalk;
using pokertest::cards;

bool same(TCard a, TCard b) { return a.rank == b.rank && a.suit == b.suit; }

std::string text(const THand64& h) {
  std::string s;
  for (int i = 1; i <= h.anz; ++i) s += std::to_string(h.k[i].rank) + "/" + std::to_string(h.k[i].suit) + " ";
  return s;
}

THand64 deckwithout(const THand64& deck, const THand64& seen) {
  THand64 out;
  for (int i = 1; i <= deck.anz; ++i)
    if (!holds(seen, deck.k[i])) add(out, deck.k[i]);
  return out;
}

// The cards of the places left, in their order, sorted as the walk sorts.
THand64 leftsorted(const TDeck& d, uint64_t left) {
  THand64 h;
  for (int i = 0; i < d.cards.anz; ++i)
    if (left >> i & 1) add(h, d.cards.k[i + 1]);
  return sorted(h);
}

THand64 shuffled(const THand64& h, std::mt19937& rng) {
  std::vector<TCard> v;
  for (int i = 1; i <= h.anz; ++i) v.push_back(h.k[i]);
  std::shuffle(v.begin(), v.end(), rng);
  THand64 out;
  for (const TCard& c : v) add(out, c);
  return out;
}

class PokerWalk : public pokertest::PokerTable {};

// Seeded deals, the seat's known cards and the opponents' (the board alone), the deck in the
// full deck's order and shuffled, every category with the draws of the seat and of an
// opponent: the two ways of filling the slots give the same instances all along the walk.
TEST_F(PokerWalk, TheDeckByPlaceBuildsTheInstancesTheCardByCardWalkBuilds) {
  std::mt19937 rng(126);
  int built = 0;
  for (int deal = 0; deal < 24; ++deal) {
    const THand64 pack = shuffled(pokerki::fulldeck(), rng);
    const int boardcards = 3 + deal % 3;
    THand64 hole, board;
    for (int i = 1; i <= 2; ++i) add(hole, pack.k[i]);
    for (int i = 3; i < 3 + boardcards; ++i) add(board, pack.k[i]);
    const int tocome = 5 - boardcards;
    for (const bool seatlevel : {true, false}) {
      THand64 known = board;
      if (seatlevel)
        for (int i = 1; i <= hole.anz; ++i) add(known, hole.k[i]);
      THand64 unseen = deckwithout(pokerki::fulldeck(), known);
      if (deal % 2) unseen = shuffled(unseen, rng);
      known = sorted(known);
      const TDeck d = deckof(unseen);
      ASSERT_TRUE(d.plain);
      ASSERT_TRUE(apart(known, d));
      const int draws = seatlevel ? tocome : 2 + tocome;
      for (int category = pokerchips::hchighcard; category <= pokerchips::hcroyalflush; ++category) {
        SCOPED_TRACE("deal " + std::to_string(deal) + " category " + std::to_string(category) + " known " + text(known));
        uint64_t left = d.all;
        const TKnownBits bits = knownbits(known);
        walk(category, [&](TInstance& in) {
          TInstance slow = in;
          const bool a = build(in, known, d, left, draws, &bits);
          const bool b = build(slow, known, d, left, draws, nullptr);
          ASSERT_EQ(a, b);
          if (!a) return;
          ++built;
          ASSERT_EQ(text(in.cards), text(slow.cards));
          ASSERT_EQ(in.m, slow.m);
          for (int i = 0; i < in.m; ++i) ASSERT_TRUE(same(in.drawn[i], slow.drawn[i]));
          // Completed from the deck's highest cards left: as from the sorted cards left.
          const THand64 rest = leftsorted(d, left);
          THand64 expected = in.cards;
          for (int i = 1; i <= known.anz && expected.anz < 5; ++i)
            if (!holds(expected, known.k[i])) add(expected, known.k[i]);
          for (int i = 1; i <= rest.anz && expected.anz < 5; ++i)
            if (!holds(expected, rest.k[i])) add(expected, rest.k[i]);
          ASSERT_EQ(text(completed(in.cards, known, d, left)), text(expected));
          if (in.m == 1) {
            ASSERT_EQ(in.place[0], firstplace(d, left, in.drawn[0]));
            left &= ~(1ull << in.place[0]);
          }
        });
      }
    }
  }
  EXPECT_GT(built, 1000);
}

// A deck that is not plain (a card twice) and known cards that are not apart from it are
// walked card by card: a card the instance already holds is not taken again.
TEST_F(PokerWalk, AKnownCardStillInTheDeckIsTakenOnce) {
  const THand64 known = sorted(cards("Ac Ad"));
  const TDeck d = deckof(cards("2c Ac Ah"));
  EXPECT_TRUE(d.plain);
  EXPECT_FALSE(apart(known, d));
  TInstance in;
  in.slots = 3;
  for (int i = 0; i < 3; ++i) in.slot[i] = TSlot{typen::rAce, 0};
  ASSERT_TRUE(build(in, known, d, d.all, 1, nullptr));
  EXPECT_EQ(in.m, 1);
  EXPECT_TRUE(same(in.drawn[0], cards("Ah").k[1]));
  const TDeck twice = deckof(cards("Ah 2c Ah"));
  EXPECT_FALSE(twice.plain);
  EXPECT_EQ(firstplace(twice, twice.all, cards("Ah").k[1]), 0);
}

}  // namespace
