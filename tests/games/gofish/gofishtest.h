#pragma once
// A fixture for the Go Fish tests: the games' fixture (gametest.h) with Go Fish's record.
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
#include "tests/games/gametest.h"

namespace gofishtest {

using central::cg;

// No sound unit; the other games' stand-in records beside Go Fish's.
class Game : public gametest::Game {
 protected:
  Game()
      : gametest::Game({.registergame = gofish::registergame,
                        .cosmeticseed = 23,
                        .sound = false,
                        .corerules = true,
                        .standins = true,
                        .unattended = true}) {}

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
};

}  // namespace gofishtest
