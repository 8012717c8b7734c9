// Exact equities of hole cards over every board, on the fast rank.
#include "games/poker/pokerequity.h"

#include <gtest/gtest.h>

namespace {

using pokerki::TEquity;

// Card number of rank index 0..12 (2..ace) and suit 0..3.
uint8_t card(int rank, int suit) { return static_cast<uint8_t>(rank * 4 + suit); }

TEST(PokerEquity, HeadsUpOverEveryBoard) {
  // Ace-king of one suit against two queens of two other suits: a known exact figure.
  const uint8_t ak[2] = {card(12, 2), card(11, 2)}, qq[2] = {card(10, 1), card(10, 0)};
  const TEquity e = pokerki::headsup(ak, qq);
  EXPECT_EQ(1712304u, e.total());
  EXPECT_NEAR(0.462145, e.value(), 5e-7);
  // Seen from the other side the wins and losses change places.
  const TEquity back = pokerki::headsup(qq, ak);
  EXPECT_EQ(e.wins, back.losses);
  EXPECT_EQ(e.ties, back.ties);
  // The same ranks in other suits (a relabelling of the suits) give the same counts.
  const uint8_t ak2[2] = {card(12, 0), card(11, 0)}, qq2[2] = {card(10, 3), card(10, 2)};
  const TEquity moved = pokerki::headsup(ak2, qq2);
  EXPECT_EQ(e.wins, moved.wins);
  EXPECT_EQ(e.ties, moved.ties);
}

TEST(PokerEquity, EqualHoldingsOfOtherSuitsMostlyTie) {
  // Ace-king against ace-king: the pot is shared unless a flush decides, by symmetry half.
  const uint8_t a[2] = {card(12, 0), card(11, 1)}, b[2] = {card(12, 2), card(11, 3)};
  const TEquity e = pokerki::headsup(a, b);
  EXPECT_EQ(e.wins, e.losses);
  EXPECT_GT(e.ties, e.wins);
  EXPECT_DOUBLE_EQ(0.5, e.value());
}

TEST(PokerEquity, InvalidHoldingsGiveNoOutcomes) {
  const uint8_t a[2] = {card(12, 0), card(11, 1)};
  const uint8_t twice[2] = {card(12, 0), card(12, 0)}, outside[2] = {52, 3}, shared[2] = {card(11, 1), 5};
  EXPECT_EQ(0u, pokerki::headsup(twice, a).total());
  EXPECT_EQ(0u, pokerki::headsup(a, outside).total());
  EXPECT_EQ(0u, pokerki::headsup(a, shared).total());
  EXPECT_EQ(0.0, pokerki::headsup(a, shared).value());
  EXPECT_EQ(0u, pokerki::againstrandom(outside).total());
}

TEST(PokerEquity, TwoAcesAgainstOneRandomHolding) {
  // Every board and every holding of the opponent (a few seconds).
  const uint8_t aa[2] = {card(12, 0), card(12, 1)};
  const TEquity e = pokerki::againstrandom(aa);
  EXPECT_EQ(2097572400u, e.total());
  EXPECT_NEAR(0.852, e.value(), 0.001);
}

}  // namespace
