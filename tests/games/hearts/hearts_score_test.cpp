// The score of a Hearts deal from the cards the seats took, the deal's winner, and the end of
// a match by its limits.
#include <gtest/gtest.h>

#include "tests/games/hearts/heartstest.h"

namespace {

using namespace typen;
using heartstest::card;
using hearts::block;
using heartstest::cg;

class HeartsScore : public heartstest::Game {
 protected:
  void SetUp() override {
    Game::SetUp();
    newgame(false, true);
    for (int s = 1; s <= 13; ++s) glu::stacks()[s].anz = 0;
  }
  // The 52 cards spread over the seats' trick piles by a rule: the pile of each card.
  static void spread(int (*pileof)(TCard c)) {
    for (int seat = 1; seat <= 4; ++seat) glu::stacks()[hearts::trickpile(seat)].anz = 0;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = r7; rank <= r6; ++rank) {
        if (rank == rJoker) continue;
        const TCard c = card(rank, suit);
        typen::TSpieler& pile = glu::stacks()[hearts::trickpile(pileof(c))];
        pile.slot[++pile.anz].card = c;
      }
  }
};

TEST_F(HeartsScore, EachHeartCostsOneAndTheQueenOfSpadesThirteen) {
  // Hearts by rank to seats 1..4 in turn, the queen of spades to seat 2, the rest to seat 4.
  spread([](TCard c) {
    if (c.suit == sHearts) return int(c.rank % 4) + 1;
    return c.sameas(hearts::queenofspades()) ? 2 : 4;
  });
  int sum = 0;
  for (int seat = 1; seat <= 4; ++seat) sum += hearts::dealpoints(seat);
  EXPECT_EQ(sum, 26);
  EXPECT_EQ(hearts::dealpoints(2), 13 + 4);  // rank codes 1, 5, 9 and 13: seven, queen, two, six
  EXPECT_EQ(hearts::moonshooter(), 0);
  const central::TGameResult r = hearts::dealresult();
  EXPECT_EQ(r.unpaid, 26);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(r.points[seat], hearts::dealpoints(seat));
}

TEST_F(HeartsScore, TakingEveryPenaltyCardShootsTheMoon) {
  spread([](TCard c) { return hearts::penalty(c) > 0 ? 3 : 1; });
  EXPECT_EQ(hearts::moonshooter(), 3);
  EXPECT_EQ(hearts::dealpoints(3), 0);
  for (int seat : {1, 2, 4}) EXPECT_EQ(hearts::dealpoints(seat), 26) << seat;
  EXPECT_EQ(hearts::dealresult().winner, 3);
}

TEST_F(HeartsScore, TakingEveryTrickShootsTheSunOnlyWithItsRule) {
  spread([](TCard) { return 2; });
  block().sonne = 1;
  EXPECT_EQ(hearts::sunshooter(), 2);
  EXPECT_EQ(hearts::moonshooter(), 0);
  EXPECT_EQ(hearts::dealpoints(2), 0);
  for (int seat : {1, 3, 4}) EXPECT_EQ(hearts::dealpoints(seat), 52) << seat;
  block().sonne = 0;
  EXPECT_EQ(hearts::sunshooter(), 0);
  EXPECT_EQ(hearts::moonshooter(), 2);
  for (int seat : {1, 3, 4}) EXPECT_EQ(hearts::dealpoints(seat), 26) << seat;
}

TEST_F(HeartsScore, EqualLowestPointsGiveTheDealToTheLowerSeat) {
  // Seats 2 and 4 take nothing; seat 1 the hearts, seat 3 the queen.
  spread([](TCard c) {
    if (c.suit == sHearts) return 1;
    if (c.sameas(hearts::queenofspades())) return 3;
    return c.suit == sClubs ? 4 : 2;
  });
  EXPECT_EQ(hearts::dealresult().winner, 2);
  spread([](TCard c) { return c.suit == sHearts ? 4 : c.sameas(hearts::queenofspades()) ? 3 : 1; });
  // Seats 1 and 2 take nothing.
  EXPECT_EQ(hearts::dealresult().winner, 1);
}

TEST_F(HeartsScore, NoLimitInEitherListNeverEndsTheMatch) {
  block().spielgrenze = hearts::parselimit("Keine Grenze");
  block().punktgrenze = 0;
  cg().gs.gamecount = 100000;
  for (int seat = 1; seat <= 4; ++seat) cg().gs.score[seat] = 50000;
  EXPECT_FALSE(hearts::matchover());
  block().spielgrenze = 10;
  EXPECT_TRUE(hearts::matchover());
}

// A points limit of 100 ends the match after the deal in which a seat reaches it, not before.
TEST_F(HeartsScore, AHundredPointLimitEndsTheMatchAfterTheDealReachingIt) {
  const auto playdeal = [this](bool next) {
    newgame(next, true);
    block().punktgrenze = 100;
    return drive([] { return cg().gs.phase == hearts::phOver; });
  };
  ASSERT_TRUE(playdeal(false));
  EXPECT_EQ(cg().gs.matchover, 0);
  for (int seat = 1; seat <= 4; ++seat) cg().gs.score[seat] = 99;
  ASSERT_TRUE(playdeal(true));
  EXPECT_EQ(cg().gs.matchover, 1);
  int top = 0;
  for (int seat = 1; seat <= 4; ++seat) top = std::max(top, int(cg().gs.score[seat]));
  EXPECT_GE(top, 100);
}

}  // namespace
