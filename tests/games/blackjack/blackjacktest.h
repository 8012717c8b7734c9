#pragma once
// A fixture for the tests of Blackjack and 17 und 4: the games' fixture (gametest.h) with the
// game's records, and a script that answers the questions in place of the seats each frame.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_hooks.h"
#include "games/blackjack/blackjackki.h"
#include "tests/games/gametest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace blackjacktest {

using central::cg;

// drive() gives up once the game is over.
class Game : public gametest::Game {
 protected:
  Game()
      : gametest::Game({.registergame = blackjack::registergame,
                        .corerules = true,
                        .framelimit = 40000,
                        .stopatgameover = true}) {}

  // A new match of `seats` seats with the block's other options as the test set them; the
  // seats are played by the script unless `computer`.
  void newmatch(int seats, bool small = false, bool computer = false) {
    central::TBlackjackBlock& b = blackjack::block();
    b.seats = seats;
    if (b.packs == 0) b.packs = 1;
    if (b.maxbet == 0) b.maxbet = 20;
    cg().newgame(small ? central::gid174 : central::gidblackjack, false);
    cg().setmenubutton(1);
    for (int s = 1; s <= 6; ++s) cg().seat[s].kind = computer ? 1 : 0;
    if (!computer) cg().gs.aiblock = 1;
  }

  // The next game of the match, the seats as they were.
  void nextgame() {
    const bool computer = cg().seat[1].kind == 1;
    cg().newgame(blackjack::smallgame() ? central::gid174 : central::gidblackjack, true);
    cg().setmenubutton(1);
    for (int s = 1; s <= 6; ++s) cg().seat[s].kind = computer ? 1 : 0;
  }
  // Answers the open question as the script says: bets post the bet in placement, the play
  // asks `play` for the move (stand when empty).
  void answer() {
    const central::TGameState& g = cg().gs;
    const central::TBlackjackBlock& b = blackjack::block();
    if (g.pending != 2 || !b.answerdue || cg().seat[g.akspieler].kind == 1) return;
    int code = 0;
    if (b.question == blackjack::qPlay) code = play ? play(g.akspieler) : blackjack::mvStand;
    cg().postmove(central::mtbutton, 0, code, nullptr, false);
  }

  void beforestep() override { answer(); }
  // Where the game stands, for a failure's message.
  static std::string where() {
    const central::TGameState& g = cg().gs;
    const central::TBlackjackBlock& b = blackjack::block();
    return "phase " + std::to_string(g.phase) + ", step " + std::to_string(g.substep) + ", stage " +
           std::to_string(b.stage) + ", seat " + std::to_string(g.akspieler) + ", pending " + std::to_string(g.pending) +
           ", question " + std::to_string(b.question) + "/" + std::to_string(b.answerdue) + ", animwait " +
           std::to_string(g.animwait) + ", report " + (sys::recent_reports().empty() ? "" : sys::recent_reports().back());
  }
  // Drives to the deal and lays `cards` (rank, suit) on top of the shoe, the first dealt first.
  bool stackshoe(std::initializer_list<std::pair<int, int>> cards) {
    if (!drive([] { return cg().gs.phase == blackjack::phDeal; })) return false;
    typen::TSpieler& shoe = glu::stacks()[blackjack::shoe];
    int at = shoe.anz;
    for (const auto& [rank, suit] : cards) shoe.slot[at--].card = skat_1::makecard(rank, suit);
    return true;
  }
  static void give(int seat, std::initializer_list<int> ranks) {
    typen::TSpieler& hand = glu::stacks()[seat];
    int i = 0;
    for (int rank : ranks) {
      ++i;
      hand.slot[i].card = skat_1::makecard(rank, 1 + i % 4);
    }
    hand.anz = i;
  }

  std::function<int(int seat)> play;
};

}  // namespace blackjacktest
