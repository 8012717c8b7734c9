// Schwimmen played by computer seats alone: every table size, strength, scoring and option
// ends each game with all 32 cards in one place, a point for exactly the worst (or best)
// hands and no report; the self-play's line is the same for the same seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/selfplay.h"
#include "tests/games/schwimmen/schwimmentest.h"

namespace {

using namespace schwimmentest;

class SchwimmenSelfplay : public Game {
 protected:
  // Plays `games` games of a match with every seat a computer of `level`; checks each game.
  void playmatch(int players, int level, const central::TSchwimmenOptions& options, int games) {
    const std::string what = std::to_string(players) + " Sitze, Stufe " + std::to_string(level) + ", positiv " +
                             std::to_string(options.positive) + ", Pasch " + std::to_string(options.threeofakind) +
                             ", alle " + std::to_string(options.swapall);
    std::vector<int> all;
    for (int s = 1; s <= players; ++s) all.push_back(s);
    for (int game = 1; game <= games; ++game) {
      if (game == 1) {
        schwimmen::block().options = options;
        schwimmen::block().options.players = players;
        cg().newgame(central::gidschwimmen, false);
      } else {
        cg().newgame(central::gidschwimmen, true);
      }
      cg().setmenubutton(1);
      for (int s = 1; s <= 6; ++s) {
        cg().seat[s].kind = s <= players ? 1 : 0;
        cg().gs.seatopt[s][central::optstrength] = level;
      }
      ASSERT_TRUE(drive([] { return over(); })) << what << ", Spiel " << game << " steht: Phase "
                                               << int(cg().gs.phase) << ", Schritt " << cg().gs.substep
                                               << ", Sitz " << cg().gs.akspieler << ": " << stacks();
      ASSERT_EQ(cg().gs.gamecount, game) << what;
      EXPECT_TRUE(allcardsonce()) << what << ", Spiel " << game;
      // Exactly the worst hands lose a point (the best win one), everyone else none.
      int low = 500, high = 0;
      for (int s = 1; s <= players; ++s) {
        low = std::min(low, schwimmen::stackvalue(s));
        high = std::max(high, schwimmen::stackvalue(s));
      }
      for (int s = 1; s <= players; ++s) {
        const int v = schwimmen::stackvalue(s);
        const int expect = options.positive ? (v == high ? 1 : 0) : (v == low ? -1 : 0);
        EXPECT_EQ(cg().lookup201(game, s), expect) << what << ", Spiel " << game << ", Sitz " << s;
      }
      for (const std::string& r : sys::recent_reports())
        EXPECT_EQ(r.find("ACHTUNG!"), std::string::npos) << what << ": " << r;
      sys::clear_reports();
    }
  }
};

TEST_F(SchwimmenSelfplay, EveryTableSizeStrengthScoringAndOptionPlaysCleanGames) {
  for (int players = 2; players <= 6; ++players)
    for (int level = 1; level <= 3; ++level)
      for (int variant = 0; variant < 8; ++variant) {
        central::TSchwimmenOptions o;
        o.positive = variant & 1;
        o.threeofakind = (variant >> 1) & 1;
        o.swapall = (variant >> 2) & 1;
        playmatch(players, level, o, 3);
        if (HasFailure()) return;
      }
}

TEST(SchwimmenSelfplayLine, TwoHundredGamesGiveTheSameLineTwice) {
  testsupport::resetworld();
  selfplay::registergames();
  selfplay::TOptions o;
  std::string error;
  ASSERT_TRUE(selfplay::parse({"--selfplay", "schwimmen", "--games", "200", "--seed", "2026"}, o, error)) << error;
  std::string lines[2];
  for (std::string& line : lines) {
    const selfplay::TResult r = selfplay::play(o);
    ASSERT_TRUE(r.ok()) << r.problems.front();
    EXPECT_EQ(r.games, 200);
    line = selfplay::signature(selfplay::line(o, r));
  }
  EXPECT_EQ(lines[0], lines[1]);
  testsupport::resetworld();
}

}  // namespace
