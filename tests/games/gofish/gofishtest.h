#pragma once
// A fixture for the Go Fish tests: the game core at its start state with the game's record
// registered, a clock the test moves, the game random pinned, and frames as the self-play runs
// them (the rules step, then every card motion ends at once).
#include <functional>
#include <initializer_list>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "core/speechlink.h"
#include "games/gofish/gofish.h"
#include "games/gofish/gofishki.h"
#include "tests/core/coretest.h"

namespace gofishtest {

using central::cg;

class Game : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    gofish::registergame();
    // The core's own rules make the computer players' object when a game is set up.
    central::install(&central::corerules());
    central::clocklink() = [this] { return clock; };
    speech::setunattended(true);
    gtool::gamerandom().pin(17);
    gtool::cosmeticrandom().pin(23);
  }
  void TearDown() override {
    central::install(static_cast<central::IRules*>(nullptr));
    gtool::gamerandom().unpin();
    gtool::cosmeticrandom().unpin();
    speech::setunattended(false);
    Core::TearDown();
  }

  void frame() {
    clock += 20;
    cg().step();
    glu::finishmotions();
  }
  // Frames until `done` holds; false after `limit` frames.
  bool drive(const std::function<bool()>& done, int limit = 20000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  // A new match of `seats` seats with the block's options changed by `options`, dealt: the
  // first turn is about to start. Seat 1 is the local player unless `computers`.
  bool dealt(int seats = 4, const std::function<void(central::TGofishBlock&)>& options = {}, bool computers = false) {
    glu::playercount() = seats;
    cg().newgame(central::gidgofish, false);
    cg().setmenubutton(1);  // the table of a game before is paused behind the menu
    if (options) options(gofish::block());
    if (computers) cg().seat[1].kind = 1;
    return drive([] { return cg().gs.phase == central::kPhasePlay; });
  }
  // The seat on turn awaits an answer to the menu `code`.
  static bool asks(int seat, int code) {
    return cg().gs.pending == 2 && cg().gs.akspieler == seat && gofish::block().question == code;
  }
  static gofishki::TGoFishAI& ai() {
    return dynamic_cast<gofishki::TGoFishAI&>(*central::getCardAIByType(central::gidgofish));
  }

  // Gives each seat the cards named by rank (suits in turn), in place of the dealt ones.
  static void give(int seat, std::initializer_list<int> ranks) {
    typen::TSpieler& hand = glu::stacks()[seat];
    int i = 0;
    for (int rank : ranks) {
      ++i;
      hand.slot[i].card = skat_1::makecard(rank, (i - 1) % 4 + 1);
    }
    hand.anz = i;
  }
  static int count(int seat, int rank) { return gofish::countrank(seat, rank); }
  static int slotof(int seat, int rank) {
    const typen::TSpieler& hand = glu::stacks()[seat];
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.slot[i].card.rank == rank) return i;
    return 0;
  }

  uint64_t clock = 1000000;
};

}  // namespace gofishtest
