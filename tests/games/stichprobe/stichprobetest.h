#pragma once
// A fixture for Stichprobe's tests: the game core at its start state with the game's record
// registered, a clock the test moves, the game random pinned, and frames as the self-play
// runs them (the rules step, then every card motion ends at once).
#include <functional>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "tests/core/coretest.h"
#include "tests/games/stichprobe/stichprobe.h"

namespace stichprobetest {

using central::cg;

class Game : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    stichprobe::registergame();
    central::clocklink() = [this] { return clock; };
    gtool::gamerandom().pin(17);
  }
  void TearDown() override {
    gtool::gamerandom().unpin();
    Core::TearDown();
  }

  void frame() {
    clock += 20;
    cg().step();
    glu::finishmotions();
  }
  // Frames until `done` holds; false after `limit` frames.
  bool drive(const std::function<bool()>& done, int limit = 5000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  // A new match of Stichprobe, dealt: the tricks are about to start.
  bool dealt() {
    cg().newgame(stichprobe::gameid, false);
    return drive([] { return cg().gs.phase == stichprobe::phTricks; });
  }
  static bool asks(int seat) {
    return cg().gs.pending == 2 && cg().gs.akspieler == seat && cg().gs.situation == stichprobe::qCard;
  }

  uint64_t clock = 1000000;
};

}  // namespace stichprobetest
