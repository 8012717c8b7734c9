#pragma once
// A fixture for the Hearts tests: the games' fixture (gametest.h) with the Hearts record and
// four seats. Seat 1 is the local player unless a test hands it over.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "games/hearts/hearts.h"
#include "games/hearts/hearts_hooks.h"
#include "tests/games/gametest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace heartstest {

using central::cg;
using typen::TCard;
using typen::THand;

using gametest::card;
using gametest::cards;

class Game : public gametest::Game {
 protected:
  Game() : gametest::Game({.registergame = hearts::registergame, .players = 4}) {}

  // A match (or its next deal): seat 1 the local player (or a computer), the others
  // computers of the given strength; no limit ends it.
  void newgame(bool next, bool computerone = false, int strength = 2) {
    cg().newgame(central::gidhearts, next);
    hearts::block().spielgrenze = 99999;
    hearts::block().punktgrenze = 0;
    cg().setmenubutton(1);
    central::createai();
    for (int s = 1; s <= 4; ++s) {
      cg().seat[s].kind = s == 1 && !computerone ? 0 : 1;
      cg().gs.seatopt[s][central::optstrength] = strength;
    }
  }

  // The deal is on the table and the passing (or the first lead) is about to start.
  bool dealt() {
    return drive([] { return cg().gs.phase == hearts::phPlay; });
  }
  static bool asks(int seat, int question) {
    const central::THeartsBlock& b = hearts::block();
    return cg().gs.pending == 2 && cg().gs.akspieler == seat && b.answerdue && b.question == question;
  }
};

}  // namespace heartstest
