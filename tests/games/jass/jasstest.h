#pragma once
// A fixture for the Jass tests: a fresh program with the Jass record, a clock the test
// moves, the game random pinned, and frames as the self-play runs them (the rules step, then
// every card motion ends at once).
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
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace jasstest {

using central::cg;
using typen::TCard;
using typen::THand;

inline TCard card(int rank, int suit) { return skat_1::makecard(rank, suit); }

// The cards in this order, each tagged with its place.
inline THand cards(std::initializer_list<TCard> list) {
  THand h;
  int place = 0;
  for (TCard c : list) {
    c.tag = uint16_t(++place);
    skat_1::handaddk(h, c);
  }
  return h;
}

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

class Game : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override {
    gtool::gamerandom().unpin();
    testsupport::resetworld();
  }

  void fresh() {
    testsupport::resetworld();
    jass::registergame();
    central::install(&sound);
    sound.on.fastrun = [] { return true; };
    central::clocklink() = [this] { return clock; };
    central::dealtime() = central::hudtime() = 0;
    glu::playercount() = 4;
    gtool::gamerandom().pin(17);
  }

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

  void frame() {
    clock += 20;
    cg().step();
    glu::finishmotions();
  }
  bool drive(const std::function<bool()>& done, int limit = 40000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  static bool asks(int seat, int question) {
    const central::TJassBlock& b = jass::block();
    return cg().gs.pending == 2 && cg().gs.akspieler == seat && b.answerdue && b.question == question;
  }
  static bool asked(int question) {
    const central::TJassBlock& b = jass::block();
    return cg().gs.pending == 2 && b.answerdue && b.question == question;
  }
  // Replaces a seat's hand by these cards.
  static void give(int seat, const THand& h) {
    typen::TSpieler& stack = glu::stacks()[seat];
    for (int i = 1; i <= h.anz; ++i) {
      stack.slot[i].card = h.k[i];
      stack.slot[i].card.tag = uint16_t(i);
    }
    stack.anz = h.anz;
  }
  static int slotof(int seat, TCard c) {
    const typen::TSpieler& hand = glu::stacks()[seat];
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.slot[i].card.sameas(c)) return i;
    return 0;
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

  testsupport::Sound sound;
  uint64_t clock = 1000000;
};

}  // namespace jasstest
