// An offline Schafkopf game on the real controller with the program's network object made:
// asking it every frame for moves, the turn timer and its warning changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "net/netz.h"
#include "tests/games/schafkopfflow.h"
#include "tests/support/outsidefakes.h"

namespace {

using namespace shkflow;

class OfflineNet : public Flow {
 protected:
  // Runs frames until `until` holds, asking the network object what the controller asks of
  // it in a network game, every frame.
  bool runasking(const std::function<bool()>& until) {
    asking = true;
    const bool done = drive(until, 5000);
    asking = false;
    return done;
  }
  void beforestep() override {
    NetzInterface::TNetz* n = asking ? NetzInterface::netz() : nullptr;
    if (n == nullptr) return;
    if (n->hasinput()) ++effects;
    n->startturntimer(false);
    if (n->turnwarning() != -1 || n->turntimerrunning()) ++effects;
    n->perframe();
  }
  bool asking = false;

  // One scripted game from the deal to its score: the questions asked and the piles.
  std::string playgame() {
    asked.clear();
    kontraregame();
    newgame(4);
    dealthen(H1, H2, H3, H4);
    EXPECT_TRUE(runasking([] { return gs().phase == central::kPhaseGameOver; }));
    std::string piles;
    int cards = 0;
    for (int s = 1; s <= 4; ++s) {
      piles += " " + std::to_string(pile(s));
      cards += pile(s);
    }
    EXPECT_EQ(cards, 32);  // every trick was played
    return questions() + " |" + piles;
  }

  int effects = 0;
};

TEST_F(OfflineNet, ControllerFramesAskingTheIdleNetworkObjectPlayTheSameGame) {
  const std::string plain = playgame();

  testsupport::Net fake;
  fake.clock = [this] { return clock; };
  NetzInterface::TNetz& net = NetzInterface::makenetz();
  central::cg().timelimit = 7;  // a time limit left over from a network game
  EXPECT_FALSE(central::isnetgame());
  EXPECT_EQ(playgame(), plain);
  EXPECT_EQ(effects, 0);
  EXPECT_FALSE(net.turntimerrunning());
  EXPECT_EQ(net.inqueue().count + net.outqueue().count, 0);
  NetzInterface::dropnetz();
}

}  // namespace
