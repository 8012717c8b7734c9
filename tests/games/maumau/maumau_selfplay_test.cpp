// Mau Mau played by computer seats alone: every game ends, every card stays in one place,
// the points follow the rules, the same seed plays the same games; at 2 to 6 seats, at every
// strength, with every role and option in turn.
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/glu.h"
#include "core/world.h"
#include "platform/sys/log.h"
#include "shell/selfplay.h"
#include "tests/games/maumau/maumautest.h"

namespace maumautest {
namespace {

std::vector<std::string> achtung() {
  std::vector<std::string> out;
  for (const std::string& r : sys::recent_reports())
    if (r.find("ACHTUNG!") != std::string::npos) out.push_back(r);
  sys::clear_reports();
  return out;
}

class MaumauSelfPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    selfplay::registergames();
  }
  void TearDown() override { central::resetworld(); }
};

// The CI's run: 200 games, the same line twice, no stall, no report, the points as the
// rules give them.
TEST_F(MaumauSelfPlay, TwoHundredGamesGiveTheSameLineTwice) {
  ASSERT_TRUE(central::playable(central::gidmaumau));
  ASSERT_TRUE(central::missinghooks(central::gamehooks(central::gidmaumau)).empty());
  selfplay::TOptions o;
  std::string error;
  ASSERT_TRUE(selfplay::parse({"--selfplay", "maumau", "--games", "200", "--seed", "4711", "--strength", "3,1,2,1"}, o,
                              error))
      << error;
  const selfplay::TResult first = selfplay::play(o);
  EXPECT_EQ(first.games, 200);
  for (const std::string& p : first.problems) ADD_FAILURE() << p;
  const selfplay::TResult second = selfplay::play(o);
  EXPECT_EQ(selfplay::signature(selfplay::line(o, first)), selfplay::signature(selfplay::line(o, second)));
  int32_t total = 0;
  for (int s = 1; s <= 4; ++s) total += first.scores[size_t(s)];
  EXPECT_EQ(total, first.unpaid) << "the scores are the points the hands held";
}

// 2 to 6 seats at every strength, the options changing from game to game: the game's own
// check runs at every end (all cards in one place, the points by the rules, the winner's
// hand empty) and reports what it finds.
class MaumauSeats : public Game {};

TEST_F(MaumauSeats, EverySeatCountAndStrengthFinishesItsGamesWithTheCardsInOnePlace) {
  for (int players = 2; players <= 6; ++players)
    for (int strength = 1; strength <= 3; ++strength) {
      SCOPED_TRACE(std::to_string(players) + " seats, strength " + std::to_string(strength));
      SetUp();
      glu::playercount() = players;
      for (int game = 0; game < 12; ++game) {
        maumau::selfplayoptions(game + players * 3 + strength);
        cg().newgame(central::gidmaumau, game > 0);
        cg().setmenubutton(1);
        for (int s = 1; s <= players; ++s) computer(s, strength);
        ASSERT_EQ(cg().players, players);
        ASSERT_TRUE(drive([] { return gs().phase == central::kPhaseGameOver; }, 60000))
            << "game " << game << " stalls at step " << block().turnstep << " question " << gs().situation;
        for (const std::string& r : achtung()) ADD_FAILURE() << r;
        int cards = 0;
        for (int s : {1, 2, 3, 4, 5, 6, 11, 12, 13}) cards += stack(s).anz;
        EXPECT_EQ(cards, maumau::decksize());
      }
    }
}

}  // namespace
}  // namespace maumautest
