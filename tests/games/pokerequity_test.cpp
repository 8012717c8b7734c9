// Exact equities of hole cards over every board, on the fast rank.
#include "games/poker/pokerequity.h"

#include <gtest/gtest.h>

#include "games/poker/pokerrank.h"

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

// Every board dealt and rated card by card: the plain count the quick one must match.
TEquity everyboard(const uint8_t a[2], const uint8_t b[2]) {
  const pokerchips::TRankTables& t = pokerchips::ranktables();
  const uint64_t dead = 1ull << a[0] | 1ull << a[1] | 1ull << b[0] | 1ull << b[1];
  uint8_t deck[48], ha[7] = {a[0], a[1]}, hb[7] = {b[0], b[1]};
  int n = 0;
  for (int c = 0; c < 52; ++c)
    if (!(dead >> c & 1)) deck[n++] = static_cast<uint8_t>(c);
  TEquity e;
  int i[5];
  for (i[0] = 0; i[0] < n; ++i[0])
    for (i[1] = i[0] + 1; i[1] < n; ++i[1])
      for (i[2] = i[1] + 1; i[2] < n; ++i[2])
        for (i[3] = i[2] + 1; i[3] < n; ++i[3])
          for (i[4] = i[3] + 1; i[4] < n; ++i[4]) {
            for (int k = 0; k < 5; ++k) ha[k + 2] = hb[k + 2] = deck[i[k]];
            const int ra = t.rank7(ha), rb = t.rank7(hb);
            ++(ra > rb ? e.wins : ra == rb ? e.ties : e.losses);
          }
  return e;
}

TEST(PokerEquity, CountsMatchEveryBoardDealt) {
  // Holdings whose flushes meet in every way: both of one suit (nine cards of it left),
  // suited against suited of another suit, suited against a pair holding one of its suit,
  // pairs of shared suits, shared ranks, and small suited connectors (straight flushes)
  // against an unsuited holding.
  const uint8_t cases[][4] = {
      {card(12, 2), card(11, 2), card(10, 2), card(9, 2)},  {card(12, 2), card(11, 2), card(3, 1), card(2, 1)},
      {card(12, 2), card(0, 2), card(10, 2), card(10, 1)},  {card(12, 0), card(12, 3), card(11, 0), card(11, 3)},
      {card(12, 0), card(11, 3), card(12, 3), card(10, 0)}, {card(4, 1), card(3, 1), card(2, 0), card(1, 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c[0]) << " " << int(c[1]) << " against " << int(c[2]) << " "
                                    << int(c[3]));
    const TEquity quick = pokerki::headsup(c, c + 2), plain = everyboard(c, c + 2);
    EXPECT_EQ(plain.wins, quick.wins);
    EXPECT_EQ(plain.ties, quick.ties);
    EXPECT_EQ(plain.losses, quick.losses);
  }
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
