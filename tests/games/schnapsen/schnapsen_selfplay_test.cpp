// Schnapsen and Sechsundsechzig played by two computer seats without a window: the same seed
// plays the same deals, no deal stalls or reports a fault, and the game's own check holds
// after every deal (the deck's card points kept, 1 to 3 game points, the counts of a Bummerl).
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/world.h"
#include "shell/selfplay.h"
#include "tests/support/selfplayrun.h"

namespace {

class SchnapsenSelfPlay : public testsupport::SelfPlayTest {};

// The behaviour signature of the computer player, pinned: a change of any of its moves (or of
// the rules behind them) changes these lines; a deliberate change of play writes them anew.
TEST_F(SchnapsenSelfPlay, TheSameSeedPlaysTheSameTwoHundredDealsOfEachVariant) {
  struct Case {
    const char* game;
    const char* signature;
  };
  for (const Case& c : {Case{"schnapsen", "selfplay schnapsen games=200 checksum=48adb1b70abefdd8 scores=7,5,0,0"},
                        Case{"66", "selfplay 66 games=200 checksum=5982079b16b26588 scores=7,4,0,0"}}) {
    const selfplay::TOptions o = options(c.game, 200, 4711, "3,1,2,2");
    SCOPED_TRACE(c.game);
    const selfplay::TResult first = playtwice(o);
    EXPECT_EQ(selfplay::line(o, first).rfind(std::string("selfplay ") + c.game + " games=200 deals/s=", 0), 0u);
    EXPECT_EQ(selfplay::signature(selfplay::line(o, first)), c.signature) << "the computer player now plays differently";
  }
}

TEST_F(SchnapsenSelfPlay, EveryStrengthPlaysItsDealsSoundly) {
  for (const char* game : {"schnapsen", "66"})
    for (const char* strength : {"1", "2", "3"}) {
      const selfplay::TResult r = selfplay::play(options(game, 40, 99, strength));
      ASSERT_TRUE(r.ok()) << game << " " << strength << ": " << r.problems.front();
      EXPECT_EQ(r.games, 40) << game << " " << strength;
    }
}

// A deal whose card points went missing is caught by the game's own check.
TEST_F(SchnapsenSelfPlay, TheOwnCheckFindsLostCardPoints) {
  const auto& check = central::gamehooks(central::gidschnapsen).selfplaycheck;
  ASSERT_TRUE(check);
  central::TGameResult r;
  r.winner = 1;
  EXPECT_NE(check(r).find("Augen"), std::string::npos);
}

}  // namespace
