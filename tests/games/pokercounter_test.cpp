// The poker counter: a series of matches and the rank weights.
#include "games/poker/pokercounter.h"

#include <gtest/gtest.h>

#include "core/central.h"

namespace {

TEST(PokerCounter, AFreshCounterShowsMatchOneRoundOneAndNoPoints) {
  central::resetworld();
  // The player count lives in the shared world, so it is set before the counter is built, which is
  // expected to take its seats from it.
  central::cg().players = 3;
  poker::TPokerCounter c;
  EXPECT_EQ(c.matches, 1);
  EXPECT_EQ(c.rounds, 1);
  EXPECT_EQ(c.limit, 20);
  EXPECT_EQ(c.seats, 3);
  EXPECT_EQ(c.resulttext(), "1 Matches, 1 Runden\n\rSpieler 1: 0 Punkte\n\rSpieler 2: 0 Punkte\n\rSpieler 3: 0 Punkte");
  // EXPECT checks don't leave the test on failure, so this reset still runs and later tests don't
  // inherit three players.
  central::resetworld();
}

TEST(PokerCounter, TheSeriesEndsAfterTwentyMatches) {
  central::resetworld();
  central::cg().players = 2;
  poker::TPokerCounter c;
  // Counting starts at match 1, so 18 calls give 19, one short of the limit of 20; the next call
  // reaches it.
  for (int i = 0; i < 18; ++i) c.countmatch();
  EXPECT_FALSE(c.islimitreached());
  c.countmatch();
  EXPECT_TRUE(c.islimitreached());
  c.addpoints(1, 4);
  c.addpoints(2, 2);
  c.addpoints(2, 1);
  c.countround();
  EXPECT_EQ(c.resulttext(), "20 Matches, 2 Runden\n\rSpieler 1: 4 Punkte\n\rSpieler 2: 3 Punkte");
  c.showresult();  // no application: nothing shown, nothing breaks
  c.reset();
  EXPECT_EQ(c.matches, 1);
  EXPECT_EQ(c.points[2], 0);
  central::resetworld();
}

TEST(PokerCounter, RankWeightsPerBettingStage) {
  poker::TPokerCounter c;
  EXPECT_FLOAT_EQ(c.rankweight(2, 0), 0.62f);
  EXPECT_FLOAT_EQ(c.rankweight(3, 4), 0.89f);
  EXPECT_FLOAT_EQ(c.rankweight(4, 12), 1.49f);
  // Stage 1 and rank 13 must both fall back to the neutral weight 1.
  EXPECT_FLOAT_EQ(c.rankweight(1, 3), 1.0f);
  EXPECT_FLOAT_EQ(c.rankweight(4, 13), 1.0f);
}

}  // namespace
