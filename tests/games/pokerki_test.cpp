// The poker computer player's probabilities: the full deck and the draw chances, against
// exact fractions of small decks.
#include "games/poker/pokerki.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(PokerDeck, FiftyTwoDifferentCardsSuitBySuitFromTheTwo) {
  const typen::THand64 deck = pokerki::fulldeck();
  ASSERT_EQ(52, deck.anz);
  std::set<std::pair<int, int>> seen;
  for (int i = 1; i <= 52; ++i) seen.insert({deck.k[i].suit, deck.k[i].rank});
  EXPECT_EQ(52u, seen.size());
  EXPECT_EQ(typen::r2, deck.k[1].rank);
  EXPECT_EQ(typen::r7, deck.k[6].rank);
  EXPECT_EQ(typen::r10, deck.k[9].rank);
  EXPECT_EQ(typen::rAce, deck.k[13].rank);
  EXPECT_EQ(1, deck.k[13].suit);
  EXPECT_EQ(2, deck.k[14].suit);
  EXPECT_EQ(typen::rAce, deck.k[52].rank);
  EXPECT_EQ(4, deck.k[52].suit);
}

TEST(PokerDraws, BinomialsAreExact) {
  EXPECT_EQ(1u, pokerki::binomial(5, 0));
  EXPECT_EQ(120u, pokerki::binomial(10, 3));
  EXPECT_EQ(1712304u, pokerki::binomial(48, 5));
  EXPECT_EQ(133784560u, pokerki::binomial(52, 7));
  EXPECT_EQ(0u, pokerki::binomial(3, 4));
  EXPECT_EQ(0u, pokerki::binomial(3, -1));
}

struct Hyper {
  int K, N, a, k;
  double exact;
};

TEST(PokerDraws, HypergeometricMatchesExactFractions) {
  const Hyper table[] = {
      {4, 10, 3, 1, 1.0 - 20.0 / 120.0},          // at least one of four in three from ten
      {4, 10, 3, 2, (6.0 * 6.0 + 4.0) / 120.0},    // at least two: C(4,2) C(6,1) + C(4,3)
      {4, 10, 3, 3, 4.0 / 120.0},
      {2, 10, 3, 3, 0.0},                          // more than there are good cards
      {9, 47, 2, 1, 1.0 - 38.0 * 37.0 / (47.0 * 46.0)},  // a flush draw after the flop
      {9, 47, 2, 2, 9.0 * 8.0 / (47.0 * 46.0)},
      {5, 6, 1, 2, 0.0},                           // fewer draws than cards needed
      {3, 7, 2, 0, 1.0},                           // nothing needed
  };
  for (const Hyper& h : table)
    EXPECT_NEAR(h.exact, pokerki::hypergeometric(h.K, h.N, h.a, h.k), 1e-6)
        << h.K << " of " << h.N << ", " << h.a << " drawn, " << h.k << " needed";
}

TEST(PokerDraws, DrawProbabilityOneCardAtLeastOneAndPair) {
  EXPECT_NEAR(4.0 / 46.0, pokerki::drawprobability(4, 46, 1), 1e-7);
  EXPECT_NEAR(4.0 / 46.0, pokerki::drawprobability(4, 46, 1, true, 3), 1e-7);  // one draw
  EXPECT_NEAR(1.0 - 39.0 * 38.0 / (47.0 * 46.0), pokerki::drawprobability(8, 47, 2), 1e-6);
  // The same as the hypergeometric chance of at least one.
  EXPECT_NEAR(pokerki::hypergeometric(8, 20, 4, 1), pokerki::drawprobability(8, 20, 4), 1e-6);
  // Both missing cards of a flush from five of the suit in a deck of ten: C(5,2) / C(10,2).
  EXPECT_NEAR(10.0 / 45.0, pokerki::drawprobability(5, 10, 2, true, 4), 1e-7);
  // With three draws, the mean of the two-draw form and the product of the one-card chances.
  const double pair2 = 4.0 * (5.0 / 10.0) / 9.0;
  const double product = (1.0 - 5.0 * 4.0 * 3.0 / (10.0 * 9.0 * 8.0)) * (1.0 - 5.0 * 4.0 / (9.0 * 8.0));
  EXPECT_NEAR((pair2 + product) / 2.0, pokerki::drawprobability(5, 10, 3, true, 4), 1e-6);
  EXPECT_EQ(0.0f, pokerki::drawprobability(3, 10, 0));
  EXPECT_EQ(0.0f, pokerki::drawprobability(3, 0, 2));
}

}  // namespace
