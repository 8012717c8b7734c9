#pragma once
// A fixture for Old Maid's tests: the games' fixture (gametest.h) with Old Maid's record.
#include <functional>
#include <initializer_list>
#include <utility>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "games/oldmaid/oldmaid.h"
#include "games/oldmaid/oldmaid_hooks.h"
#include "tests/games/gametest.h"

namespace oldmaidtest {

using central::cg;

// No sound unit; the other games' stand-in records beside Old Maid's, the core's own random
// move playing the computer seats.
class Game : public gametest::Game {
 protected:
  Game()
      : gametest::Game(
            {.registergame = oldmaid::registergame, .sound = false, .corerules = true, .standins = true}) {}

  // Every seat played by the computer (a new game makes seat 1 the human's again).
  static void computerseats() {
    for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 1;
  }
  // A new match of `seats` seats, every seat the computer's; true once the first question is
  // asked.
  bool started(int seats) {
    oldmaid::block().seats = seats;
    cg().newgame(central::gidoldmaid, false);
    computerseats();
    return drive([] { return cg().gs.pending == 2; });
  }
  static bool asks(int seat, int code) {
    return cg().gs.pending == 2 && cg().gs.akspieler == seat && oldmaid::block().question == code;
  }
  // Each seat's hand as named by (suit, rank); the pair piles emptied.
  static void give(int seat, std::initializer_list<std::pair<int, int>> cards) {
    typen::TSpieler& hand = glu::stacks()[seat];
    int i = 0;
    for (const auto& [suit, rank] : cards) hand.slot[++i].card = skat_1::makecard(rank, suit);
    hand.anz = i;
  }
  // The drawing stage, seat `seat` about to be asked for its card (the hands set by give).
  static void drawingturn(int seat) {
    central::TGameState& g = cg().gs;
    central::TOldmaidBlock& b = oldmaid::block();
    cg().hideactionmenu();
    cg().clearmoves();
    g.pending = 0;
    g.substep = 0;
    g.akspieler = seat;
    b.firstdiscard = 0;
    b.drawagain = 0;
    b.turnstep = 2;
    b.nopair = 0;
    b.question = 0;
    b.answerdue = 0;
    for (int s = 1; s <= 6; ++s) glu::stacks()[oldmaid::pairpile(s)].anz = 0;
  }
  static int cardsheld() {
    int n = 0;
    for (int s = 1; s <= oldmaid::players(); ++s) n += glu::stacks()[s].anz;
    return n;
  }
};

}  // namespace oldmaidtest
