// Every game with seat 1 clicked at random through the road of the window's clicks (the hand
// cards the pointer can find, the piles the question offers, every button that takes a click,
// refused answers included), the other seats computer players: no report, no error line, no
// stall, no seat that is asked and can click nothing, every game's own check passed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/world.h"
#include "shell/selfplay.h"

namespace {

struct RandomSeatCase {
  const char* game;
  int games;  // a short run a seed: seconds in the sanitizer build
};

class RandomSeat : public ::testing::TestWithParam<RandomSeatCase> {
 protected:
  void SetUp() override {
    central::resetworld();
    selfplay::registergames();
  }
  void TearDown() override { central::resetworld(); }
};

TEST_P(RandomSeat, SeatOneClickedAtRandomFinishesEveryGameWithoutAFault) {
  const RandomSeatCase& c = GetParam();
  int64_t clicks = 0;
  for (const char* seed : {"1", "2", "3"}) {
    SCOPED_TRACE(std::string("seed ") + seed);
    selfplay::TOptions o;
    std::string error;
    ASSERT_TRUE(selfplay::parse({"--selfplay", c.game, "--games", std::to_string(c.games), "--seed", seed, "--player",
                                 "random"},
                                o, error))
        << error;
    const selfplay::TResult r = selfplay::play(o);
    for (const std::string& p : r.problems) ADD_FAILURE() << p;
    EXPECT_EQ(r.games, c.games);
    clicks += r.clicks;
  }
  EXPECT_GT(clicks, 0) << "seat 1 clicked";
}

// Canasta's long run is its own test (canasta_selfplay_test).
INSTANTIATE_TEST_SUITE_P(
    EveryGame, RandomSeat,
    ::testing::Values(RandomSeatCase{"schafkopf", 20}, RandomSeatCase{"doppelkopf", 20}, RandomSeatCase{"skat", 20},
                      RandomSeatCase{"crazyeights", 20}, RandomSeatCase{"schwimmen", 20}, RandomSeatCase{"rummy", 12},
                      RandomSeatCase{"ginrummy", 20}, RandomSeatCase{"canasta", 6}, RandomSeatCase{"schnapsen", 20},
                      RandomSeatCase{"66", 20}, RandomSeatCase{"poker", 20}, RandomSeatCase{"blackjack", 20},
                      RandomSeatCase{"17und4", 20}, RandomSeatCase{"jass", 20}, RandomSeatCase{"hearts", 20},
                      RandomSeatCase{"war", 20}, RandomSeatCase{"gofish", 20}, RandomSeatCase{"oldmaid", 20}),
    [](const ::testing::TestParamInfo<RandomSeatCase>& info) {
      const std::string g = info.param.game;
      return g[0] >= '0' && g[0] <= '9' ? "game" + g : g;
    });

}  // namespace
