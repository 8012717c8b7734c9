// Every game with seat 1 clicked at random through the road of the window's clicks (the hand
// cards the pointer can find, the piles the question offers, every button that takes a click,
// refused answers included), the other seats computer players: no report, no error line, no
// stall, no seat that is asked and can click nothing, every game's own check passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "core/world.h"
#include "shell/randomseat.h"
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

// A game saved and loaded again in a turn of seat 1 plays on as the one never saved: every
// second game reloaded, the run ends with the checksum, the scores and the clicks of the run
// without reloads.
TEST_P(RandomSeat, AGameReloadedInATurnPlaysOnAsTheOneNeverSaved) {
  const RandomSeatCase& c = GetParam();
  std::vector<selfplay::TResult> runs;
  for (const int every : {0, 2}) {
    selfplay::TOptions o;
    std::string error;
    ASSERT_TRUE(selfplay::parse({"--selfplay", c.game, "--games", "4", "--seed", "5", "--player", "random"}, o, error))
        << error;
    o.reloadevery = every;
    central::resetworld();
    selfplay::registergames();
    runs.push_back(selfplay::play(o));
    for (const std::string& p : runs.back().problems) ADD_FAILURE() << (every ? "with reloads: " : "") << p;
  }
  ASSERT_EQ(runs.size(), 2u);
  // In Blackjack and 17 und 4 a hidden second card is dealt anew from the shuffled shoe when
  // a game is loaded (a save must not tell it), so the loaded copy plays on differently by
  // the rules. The second run parses its game's name after the first one played: a variant
  // (Gin Rummy, 66) must still find itself, not the base game it lent its name to.
  static const std::vector<std::string> differ = {"blackjack", "17und4"};
  if (std::find(differ.begin(), differ.end(), c.game) != differ.end()) {
    std::printf("known reload difference: %s\n", c.game);
    return;
  }
  EXPECT_EQ(runs[1].checksum, runs[0].checksum);
  EXPECT_EQ(runs[1].scores, runs[0].scores);
  EXPECT_EQ(runs[1].clicks, runs[0].clicks);
}

// The runs in which a reload once went wrong play on as the runs never saved: Schwimmen's
// middle row loaded with its mirror counted as the row took a card into a fourth, empty place
// (the card-value range error at seed 7, game 15, and seed 3, game 26); Gin Rommé's computer
// forgot on loading which cards it had discarded and took one back from the pile.
TEST(RandomSeatReload, RunsThatOnceWentWrongPlayOnAsTheOnesNeverSaved) {
  struct Situation {
    const char* game;
    const char* seed;
    int games, every;
  };
  for (const Situation& c : {Situation{"schwimmen", "7", 15, 10}, Situation{"schwimmen", "3", 26, 2},
                             Situation{"ginrummy", "2", 8, 2}}) {
    SCOPED_TRACE(std::string(c.game) + " seed " + c.seed);
    std::vector<selfplay::TResult> runs;
    for (const int every : {0, c.every}) {
      central::resetworld();
      selfplay::registergames();
      selfplay::TOptions o;
      std::string error;
      ASSERT_TRUE(selfplay::parse({"--selfplay", c.game, "--games", std::to_string(c.games), "--seed", c.seed,
                                   "--player", "random"},
                                  o, error))
          << error;
      o.reloadevery = every;
      runs.push_back(selfplay::play(o));
      for (const std::string& p : runs.back().problems) ADD_FAILURE() << (every ? "with reloads: " : "") << p;
    }
    central::resetworld();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].games, c.games);
    EXPECT_EQ(runs[1].checksum, runs[0].checksum);
    EXPECT_EQ(runs[1].scores, runs[0].scores);
  }
}

// A Rommé hand once went on for ever (seed 3, game 961 of a long run): the computer seat had
// laid out all but a card or two and could not go out beside full sets, and seat 1, clicked at
// random, never laid out a meld. A game in which seat 1 has had its patience of turns is left
// to the stand-in, which lays out and lets the hand end. With a patience of a few turns the
// games of a short run are finished so, and seat 1 clicks only in its first turns.
TEST(RandomSeatPatience, AGameLongerThanTheSeatsPatienceIsFinishedByTheStandIn) {
  struct Run {
    int patience;
    selfplay::TResult result;
  };
  std::vector<Run> runs;
  for (const int patience : {selfplay::TOptions{}.gamepatience, 3, 1}) {
    central::resetworld();
    selfplay::registergames();
    selfplay::TOptions o;
    std::string error;
    ASSERT_TRUE(selfplay::parse({"--selfplay", "rummy", "--games", "4", "--seed", "3", "--player", "random", "--reload",
                                 "0"},
                                o, error))
        << error;
    o.gamepatience = patience;
    runs.push_back({patience, selfplay::play(o)});
    SCOPED_TRACE(patience);
    for (const std::string& p : runs.back().result.problems) ADD_FAILURE() << p;
    EXPECT_EQ(runs.back().result.games, 4);
  }
  central::resetworld();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].patience, randomseat::TRandomSeat::gamepatience);
  // A game that ends within the seat's patience (a seat goes out at once) is left to no one.
  EXPECT_GE(runs[1].result.timeouts, runs[0].result.timeouts + 3)
      << "games left to the stand-in after seat 1's third turn";
  EXPECT_LT(runs[1].result.clicks, runs[0].result.clicks);
  EXPECT_LT(runs[2].result.clicks, runs[1].result.clicks);
  EXPECT_GT(runs[2].result.clicks, 0) << "seat 1 clicked in its first turn";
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
