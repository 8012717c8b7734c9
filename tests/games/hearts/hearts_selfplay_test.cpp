// Hearts played by four computer seats without a window: the same seed plays the same match,
// no game stalls or reports a fault, and every deal hands out its 26 penalty points (78 or
// 156 when a seat shoots the moon or the sun).
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/world.h"
#include "shell/selfplay.h"
#include "tests/support/selfplayrun.h"

namespace {

class HeartsSelfPlay : public testsupport::SelfPlayTest {
 protected:
  static selfplay::TOptions options(int games, uint32_t seed, const std::string& strength) {
    return SelfPlayTest::options("hearts", games, seed, strength);
  }
};

TEST_F(HeartsSelfPlay, TheSameSeedPlaysTheSameTwoHundredDeals) {
  const selfplay::TOptions o = options(200, 4711, "3,1,2,1");
  const selfplay::TResult first = playtwice(o);
  EXPECT_EQ(selfplay::line(o, first).rfind("selfplay hearts games=200 deals/s=", 0), 0u);
  EXPECT_NE(selfplay::play(options(200, 4712, "3,1,2,1")).checksum, first.checksum);
}

// Each deal's points are what the cards taken are worth: the sum of a match's totals is the
// sum of what every deal hands out, and every deal hands out 26, 78 or 156.
TEST_F(HeartsSelfPlay, EveryStrengthPlaysWholeMatchesAndEveryDealHandsOutItsPenalties) {
  for (const char* strength : {"1", "2", "3"}) {
    const selfplay::TOptions o = options(60, 99, strength);
    const selfplay::TResult r = selfplay::play(o);
    ASSERT_TRUE(r.ok()) << strength << ": " << r.problems.front();
    EXPECT_EQ(r.games, 60) << strength;
    int32_t total = 0;
    for (int s = 1; s <= 4; ++s) total += r.scores[size_t(s)];
    EXPECT_EQ(total, r.unpaid) << strength;
    EXPECT_GE(r.unpaid, 60 * 26) << strength;
    EXPECT_LE(r.unpaid, 60 * 156) << strength;
    EXPECT_EQ((r.unpaid - 60 * 26) % 26, 0) << strength;
  }
  EXPECT_TRUE(central::playable(central::gidhearts));
  EXPECT_TRUE(central::missinghooks(central::gamehooks(central::gidhearts)).empty());
}

}  // namespace
