// Jass played by four computer seats without a window: the same seed plays the same match,
// no round stalls or reports a fault (a complete round whose tricks do not make 157 points
// is one), and the partners carry equal scores at every strength.
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/world.h"
#include "shell/selfplay.h"
#include "tests/support/selfplayrun.h"

namespace {

class JassSelfPlay : public testsupport::SelfPlayTest {
 protected:
  static selfplay::TOptions options(int games, uint32_t seed, const std::string& strength) {
    return SelfPlayTest::options("jass", games, seed, strength);
  }
};

TEST_F(JassSelfPlay, TheSameSeedPlaysTheSameTwoHundredRounds) {
  const selfplay::TOptions o = options(200, 4711, "3,1,2,1");
  const selfplay::TResult first = playtwice(o);
  EXPECT_EQ(selfplay::line(o, first).rfind("selfplay jass games=200 deals/s=", 0), 0u);
  EXPECT_NE(selfplay::play(options(200, 4712, "3,1,2,1")).checksum, first.checksum);
}

// The computer players' signature, pinned: a change of any Jass move (or of the rules behind
// it) changes this line, and a deliberate change of play writes the new line here.
TEST_F(JassSelfPlay, TheComputerPlayersKeepTheirSignature) {
  selfplay::TOptions o;
  std::string error;
  ASSERT_TRUE(selfplay::parse({"--selfplay", "jass", "--games", "100", "--seed", "42"}, o, error)) << error;
  const selfplay::TResult r = selfplay::play(o);
  ASSERT_TRUE(r.ok()) << r.problems.front();
  EXPECT_EQ(selfplay::signature(selfplay::line(o, r)),
            "selfplay jass games=100 checksum=aab11fd90a9f39d9 scores=9525,9388,9525,9388");
}

TEST_F(JassSelfPlay, EveryStrengthPlaysWholeMatchesWithThePartnersLevel) {
  for (const char* strength : {"1", "2", "3"}) {
    const selfplay::TOptions o = options(60, 99, strength);
    const selfplay::TResult r = selfplay::play(o);
    ASSERT_TRUE(r.ok()) << strength << ": " << r.problems.front();
    EXPECT_EQ(r.games, 60) << strength;
    EXPECT_EQ(r.scores[1], r.scores[3]) << strength;
    EXPECT_EQ(r.scores[2], r.scores[4]) << strength;
    // A round hands out at least its 157 card points to the two teams (more with Weis and
    // Stöck); a round ended by the target at least one trick's worth.
    EXPECT_GT(r.scores[1] + r.scores[2], 30 * 157) << strength;
  }
  EXPECT_TRUE(central::playable(central::gidjass));
  EXPECT_TRUE(central::missinghooks(central::gamehooks(central::gidjass)).empty());
}

}  // namespace
