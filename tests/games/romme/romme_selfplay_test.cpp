// Rommé and Gin Rummy played by computer seats without a window: the same seed plays the same
// games, no game stalls or reports a fault, and the game's own check holds after every hand
// (every card of the deck in one place, only melds on the table, the points as the scoring
// gives them). Rommé turns its options over from game to game (two to six seats, both
// scorings), Gin Rummy its Oklahoma and lay-off rules.
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/world.h"
#include "games/romme/romme.h"
#include "shell/selfplay.h"
#include "tests/support/selfplayrun.h"

namespace {

class RommeSelfPlay : public testsupport::SelfPlayTest {};

// The behaviour signature of the computer players, pinned: a change of any Rommé or Gin
// Rummy move (or of the rules behind it) changes these lines, and a deliberate change of
// play writes the new lines here.
TEST_F(RommeSelfPlay, TheSameSeedPlaysTheSameTwoHundredDeals) {
  struct Case {
    const char* game;
    const char* signature;
  };
  const Case cases[] = {
      {"rummy", "selfplay rummy games=200 checksum=108f3fc9aca29fb6 scores=6625,4575,5415,1225"},
      {"ginrummy", "selfplay ginrummy games=200 checksum=8b96245f4866a775 scores=3907,1637,0,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    const selfplay::TOptions o = options(c.game, 200, 4711, "3,1,2,1");
    const selfplay::TResult first = playtwice(o);
    EXPECT_EQ(selfplay::signature(selfplay::line(o, first)), c.signature)
        << "the computer players now play differently";
  }
}

TEST_F(RommeSelfPlay, EveryStrengthPlaysBothGamesSoundly) {
  for (const char* game : {"rummy", "ginrummy"})
    for (const char* strength : {"1", "2", "3"}) {
      SCOPED_TRACE(std::string(game) + " " + strength);
      const selfplay::TResult r = selfplay::play(options(game, 30, 99, strength));
      ASSERT_TRUE(r.ok()) << r.problems.front();
      EXPECT_EQ(r.games, 30);
    }
  // The rules and the computer seats play headless, and the window offers both games.
  EXPECT_TRUE(central::selfplayable(central::gidromme));
  EXPECT_TRUE(central::selfplayable(central::gidginrummy));
  EXPECT_TRUE(central::playable(central::gidromme));
  EXPECT_TRUE(central::playable(central::gidginrummy));
}

// A Rommé run after a Gin Rummy run in the same program plays Rommé, as a run of its own does
// (the benches play both games in one process).
TEST_F(RommeSelfPlay, ARommeRunAfterAGinRummyRunPlaysRomme) {
  const selfplay::TOptions rummy = options("rummy", 5, 3, "1");
  const std::string alone = selfplay::signature(selfplay::line(rummy, selfplay::play(rummy)));
  ASSERT_TRUE(selfplay::play(options("ginrummy", 2, 3, "1")).ok());
  EXPECT_EQ(selfplay::signature(selfplay::line(rummy, selfplay::play(rummy))), alone);
  EXPECT_EQ(romme::block().ginrummy, 0);
}

// The game's own check finds a hand that went wrong: a card lost, a meld that is none, a
// score that is not the scoring's.
TEST_F(RommeSelfPlay, TheChecksOwnFindingsAreProblems) {
  const auto& check = central::gamehooks(central::gidromme).selfplaycheck;
  ASSERT_TRUE(check);
  const selfplay::TOptions o = options("rummy", 1, 5, "2");
  selfplay::TRun run(o);
  run.playgame();
  ASSERT_TRUE(run.result().ok()) << run.result().problems.front();
  central::TGameResult r;
  for (int s = 1; s <= central::cg().players; ++s) r.points[s] = central::cg().lookup201(central::cg().gs.gamecount, s);
  r.winner = romme::block().lastdiscarder;
  EXPECT_EQ(check(r), "");
  r.points[1] += 1;
  EXPECT_NE(check(r), "");
  r.points[1] -= 1;
  typen::TSpieler& talon = glu::stacks()[romme::talon];
  ASSERT_GT(talon.anz, 0);
  --talon.anz;
  EXPECT_NE(check(r), "");
}

}  // namespace
