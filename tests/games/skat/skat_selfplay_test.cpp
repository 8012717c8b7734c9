// Skat played by three computer seats without a window, every rule on: the same seed plays the
// same match, no game stalls or reports a fault (a card the seat does not hold, a card that is
// none), every game played out keeps the deck's 120 card points, and the seats' strength does
// not change the play.
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/world.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"
#include "shell/selfplay.h"
#include "tests/support/selfplayrun.h"

namespace {

class SkatSelfPlay : public testsupport::SelfPlayTest {
 protected:
  static selfplay::TOptions options(int games, uint32_t seed, const std::string& strength) {
    return SelfPlayTest::options("skat", games, seed, strength);
  }
};

TEST_F(SkatSelfPlay, TheSameSeedPlaysTheSameTwoHundredGames) {
  const selfplay::TOptions o = options(200, 4711, "3,1,2,1");
  const selfplay::TResult first = playtwice(o);
  EXPECT_EQ(first.scores[4], 0) << "Skat has three seats";
  EXPECT_NE(selfplay::play(options(200, 4712, "3,1,2,1")).checksum, first.checksum);
}

// The computer player has one way of playing: every strength gives the same signature.
TEST_F(SkatSelfPlay, EveryStrengthPlaysTheSameGames) {
  std::string signature;
  for (const char* strength : {"1", "2", "3"}) {
    const selfplay::TOptions o = options(40, 99, strength);
    const selfplay::TResult r = selfplay::play(o);
    ASSERT_TRUE(r.ok()) << strength << ": " << r.problems.front();
    EXPECT_EQ(r.games, 40) << strength;
    std::string line = selfplay::signature(selfplay::line(o, r));
    if (signature.empty()) signature = line;
    EXPECT_EQ(line, signature) << strength;
  }
}

// A game played out whose card points went missing is caught by the game's own check.
TEST_F(SkatSelfPlay, TheOwnCheckFindsLostCardPoints) {
  const selfplay::TResult r = selfplay::play(options(1, 5, "2"));
  ASSERT_TRUE(r.ok()) << r.problems.front();
  const auto& check = central::gamehooks(central::gidskat).selfplaycheck;
  ASSERT_TRUE(check);
  skat::block().sk.spielart = skat::tHearts;
  skat::block().flow.fruehverloren = 0;
  // The cards lie somewhere on the table; an ace taken off the deck is missed.
  typen::TSpieler& pile = glu::stacks()[skat::talonstack];
  pile.slot[++pile.anz].card = skat_1::makecard(typen::rAce, typen::sClubs);
  EXPECT_NE(check(central::TGameResult{}).find("131 Augen"), std::string::npos) << check(central::TGameResult{});
}

}  // namespace
