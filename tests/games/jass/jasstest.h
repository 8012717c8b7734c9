#pragma once
// A fixture for the Jass tests: the games' fixture (gametest.h) with the Jass record and four
// seats.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "games/jass/jass.h"
#include "games/jass/jass_hooks.h"
#include "tests/games/gametest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace jasstest {

using central::cg;
using typen::TCard;
using typen::THand;

using gametest::card;
using gametest::cards;

// A trick in play order, each card tagged with the seat that played it.
inline THand trick(int firstseat, std::initializer_list<TCard> list) {
  THand h;
  int seat = firstseat;
  for (TCard c : list) {
    c.tag = uint16_t(seat);
    skat_1::handaddk(h, c);
    seat = jass::seatbefore(seat, 1);
  }
  return h;
}

class Game : public gametest::Game {
 protected:
  Game() : gametest::Game({.registergame = jass::registergame, .players = 4, .framelimit = 40000}) {}

  // A match (or its next round): seat 1 the local player (or a computer), the others
  // computers of the given strength.
  void newgame(bool next, bool computerone = false, int strength = 2) {
    cg().newgame(central::gidjass, next);
    cg().setmenubutton(1);
    for (int s = 1; s <= 4; ++s) {
      cg().seat[s].kind = s == 1 && !computerone ? 0 : 1;
      cg().gs.seatopt[s][central::optstrength] = strength;
    }
  }

  static bool asks(int seat, int question) {
    const central::TJassBlock& b = jass::block();
    return cg().gs.pending == 2 && cg().gs.akspieler == seat && b.answerdue && b.question == question;
  }
  static bool asked(int question) {
    const central::TJassBlock& b = jass::block();
    return cg().gs.pending == 2 && b.answerdue && b.question == question;
  }
  // The button of the open menu with this value is pressed by the seat on turn.
  static void press(int value) {
    const central::TGameState& g = cg().gs;
    for (int i = 1; i <= g.btncount; ++i)
      if (g.btnvalue[i] == value) {
        cg().postmove(central::mtbutton, i, value, nullptr, false);
        return;
      }
    ADD_FAILURE() << "no button " << value;
  }
  static bool offered(int value) {
    const central::TGameState& g = cg().gs;
    for (int i = 1; i <= g.btncount; ++i)
      if (g.btnvalue[i] == value) return true;
    return false;
  }
  static void playcard(TCard c) { cg().postmove(central::mtcard, cg().gs.akspieler, slotof(cg().gs.akspieler, c), nullptr, false); }
};

}  // namespace jasstest
