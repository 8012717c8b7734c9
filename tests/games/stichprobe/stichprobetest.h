#pragma once
// A fixture for Stichprobe's tests: the games' fixture (gametest.h) with Stichprobe's record.
#include <functional>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "tests/games/gametest.h"
#include "tests/games/stichprobe/stichprobe.h"

namespace stichprobetest {

using central::cg;

// No sound unit; the other games' stand-in records beside Stichprobe's.
class Game : public gametest::Game {
 protected:
  Game()
      : gametest::Game(
            {.registergame = stichprobe::registergame, .sound = false, .standins = true, .framelimit = 5000}) {}

  // A new match of Stichprobe, dealt: the tricks are about to start.
  bool dealt() {
    cg().newgame(stichprobe::gameid, false);
    return drive([] { return cg().gs.phase == stichprobe::phTricks; });
  }
  static bool asks(int seat) {
    return cg().gs.pending == 2 && cg().gs.akspieler == seat && cg().gs.situation == stichprobe::qCard;
  }
};

}  // namespace stichprobetest
