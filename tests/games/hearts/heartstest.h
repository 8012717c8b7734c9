#pragma once
// A fixture for the Hearts tests: a fresh program with the Hearts record, a clock the test
// moves, the game random pinned, and frames as the self-play runs them (the rules step, then
// every card motion ends at once). Seat 1 is the local player unless a test hands it over.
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
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace heartstest {

using central::cg;
using typen::TCard;
using typen::THand;

inline TCard card(int rank, int suit) { return skat_1::makecard(rank, suit); }

inline THand cards(std::initializer_list<TCard> list) {
  THand h;
  int slot = 0;
  for (TCard c : list) {
    c.tag = uint16_t(++slot);
    skat_1::handaddk(h, c);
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

  // A program just started: the Hearts record, the sounds quiet, the clock the test's.
  void fresh() {
    testsupport::resetworld();
    hearts::registergame();
    central::install(&sound);
    sound.on.fastrun = [] { return true; };
    central::clocklink() = [this] { return clock; };
    central::dealtime() = central::hudtime() = 0;
    glu::playercount() = 4;
    gtool::gamerandom().pin(17);
  }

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

  void frame() {
    clock += 20;
    cg().step();
    glu::finishmotions();
  }
  bool drive(const std::function<bool()>& done, int limit = 20000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  // The deal is on the table and the passing (or the first lead) is about to start.
  bool dealt() {
    return drive([] { return cg().gs.phase == hearts::phPlay; });
  }
  static bool asks(int seat, int question) {
    const central::THeartsBlock& b = hearts::block();
    return cg().gs.pending == 2 && cg().gs.akspieler == seat && b.answerdue && b.question == question;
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

  testsupport::Sound sound;
  uint64_t clock = 1000000;
};

}  // namespace heartstest
