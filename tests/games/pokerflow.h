#pragma once
// Headless Poker hands on the real controller: seats holding the chips asked for, hole cards
// and board laid on the talon, moves answered from a script (a call or check by default),
// and the checks every hand must pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "games/poker/poker.h"
#include "games/poker/poker_hooks.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerflow.h"
#include "platform/sys/log.h"
#include "tests/games/gametest.h"
#include "tests/games/pokercards.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace pokertest {

using central::cg;
using pokerchips::animation;

// A move of the script: an action code and its amount.
using Move = std::pair<int, int32_t>;

// Each frame the script answers before the rules' step and the chips land after it; drive()
// gives up once the hand is over.
class PokerHandFlow : public gametest::Game {
 protected:
  PokerHandFlow()
      : gametest::Game({.registergame = poker::registergame,
                        .seed = 83,
                        .corerules = true,
                        .framelimit = 5000,
                        .stopatgameover = true}) {}
  void SetUp() override {
    pokerchips::reset_for_test();
    gametest::Game::SetUp();
  }
  void TearDown() override {
    pokerchips::reset_for_test();
    gametest::Game::TearDown();
  }

  // A hand of `chips.size()` seats holding these chips; the first hand of a match deals the
  // start chips first, so every seat gets the most and gives the rest back to the bank.
  enum class Limit { none, pot, fixed };
  void newhand(const std::vector<int32_t>& chips, int32_t bigblind = 2, Limit limit = Limit::none) {
    const bool fixed = limit == Limit::fixed;
    const int n = int(chips.size());
    central::TGameState& g = cg().gs;
    cg().gameid = central::gidpoker;
    cg().players = n;
    poker::setcardvalues();
    central::TPokerBlock& b = poker::block();
    b = central::TPokerBlock{};
    b.bigblind = bigblind;
    b.smallbet = bigblind;
    b.bigbet = fixed ? 2 * bigblind : bigblind;
    b.splitlimit = fixed ? 1 : 0;
    b.potlimit = limit == Limit::pot ? 1 : 0;
    b.startchips = *std::max_element(chips.begin(), chips.end());
    b.smallseat = n;  // the small blind goes to seat 1
    for (int s = 1; s <= n; ++s) b.seat[s].status = 1;
    for (int s = 1; s <= pokerchips::stackcount; ++s) pokerchips::initstack(s, s != pokerchips::bankstack);
    g.phase = poker::phStart;
    g.gamecount = 0;
    g.akspieler = n;
    g.dealmode = dealmode;
    g.aiblock = 1;
    for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 0;
    // The deck: 52 cards on the talon, nothing elsewhere.
    for (int st = 1; st <= 20; ++st) glu::stacks()[st].anz = 0;
    typen::TSpieler& talon = glu::stacks()[poker::talonstack];
    talon.anz = 0;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank : {typen::r2, typen::r3, typen::r4, typen::r5, typen::r6, typen::r7, typen::r8, typen::r9,
                       typen::r10, typen::rJack, typen::rQueen, typen::rKing, typen::rAce})
        talon.slot[++talon.anz].card = typen::TCard{uint8_t(rank), uint8_t(suit), 0};
    want = chips;
    sys::clear_reports();
    ASSERT_TRUE(drive([] { return cg().gs.phase == poker::phDeal && cg().gs.substep == -1; })) << where();
    for (int s = 1; s <= n; ++s)
      if (b.startchips > chips[s - 1]) animation.movechips(s, pokerchips::bankstack, b.startchips - chips[s - 1], false, 1);
    settle();
    for (int s = 1; s <= n; ++s) ASSERT_EQ(poker::seatchips(s), chips[s - 1]);
  }

  // Three seats of 100 chips: seat 3 raises by 10 and the other two fold to it.
  void raiseandtwofolds() {
    newhand({100, 100, 100});
    script[3] = {{poker::acRaise, 10}};
    script[1] = {{poker::acFold, 0}};
    script[2] = {{poker::acFold, 0}};
    cards({"As Ad", "Ks Kd", "2c 7d"}, "Kh 9s 4c 3d Jh");
  }

  // Drives to the betting and lays the hole cards ("As Kd" a seat) and the board on the talon.
  void cards(const std::vector<std::string>& holes, const std::string& boardcards) {
    ASSERT_TRUE(drive([] { return cg().gs.phase == poker::phBetting; })) << where();
    for (size_t k = 0; k < holes.size(); ++k) {
      const typen::THand64 h = pokertest::cards(holes[k]);
      typen::TSpieler& st = glu::stacks()[int(k) + 1];
      if (st.anz != 2) continue;
      st.slot[1].card = h.k[1];
      st.slot[2].card = h.k[2];
    }
    const typen::THand64 b = pokertest::cards(boardcards);
    typen::TSpieler& talon = glu::stacks()[poker::talonstack];
    for (int k = 1; k <= b.anz; ++k) talon.slot[talon.anz - k + 1].card = b.k[k];
  }

  // The next hand of the match: the cards back on the talon, every seat in the hand again.
  void nexthand() {
    central::TGameState& g = cg().gs;
    for (int st = 1; st <= 20; ++st)
      if (st != poker::talonstack) glu::stacks()[st].anz = 0;
    glu::stacks()[poker::talonstack].anz = 52;
    for (int s = 1; s <= poker::players(); ++s) {
      poker::seat(s).status = 1;
      want[size_t(s - 1)] = poker::seatchips(s);
    }
    poker::block().pot = 0;
    g.phase = poker::phStart;
    ++g.gamecount;
    actors.clear();
  }

  // The marker codes (0 button, 1 big blind, 2 small blind) at rest on each seat, bottom up.
  static std::vector<std::vector<int>> markers(int n) {
    std::vector<std::vector<int>> out(size_t(n) + 1);
    for (int s = 1; s <= n; ++s) {
      const pokerchips::tChipPile& m = pokerchips::stacks()[s].pile[pokerchips::markertype];
      for (int i = 0; i < m.count; ++i)
        if (m.chip[i].state == pokerchips::chiprest) out[size_t(s)].push_back(m.chip[i].value);
    }
    return out;
  }

  static void settle() {
    for (int frame = 0; frame < 10000; ++frame) {
      animation.update();
      animation.tick();
      pokerchips::sweeplanded();
      if (animation.queue.empty() && animation.slotcount == 0) return;
    }
    FAIL() << "the chips never settle";
  }

  // Answers the betting question by the script: its next move for the seat, else a call
  // (a check when nothing is to call).
  void answer() {
    const central::TGameState& g = cg().gs;
    if (g.pending != 2 || !poker::block().answerdue) return;
    const int s = g.akspieler;
    actors.push_back(s);
    Move m{poker::tocall(s) > 0 ? poker::acCall : poker::acCheck, 0};
    auto& mine = script[s];
    if (!mine.empty()) {
      m = mine.front();
      mine.erase(mine.begin());
    }
    cg().postmove(central::mtbutton, int16_t(m.second), int16_t(m.first), nullptr, false);
  }

  void beforestep() override { answer(); }
  void afterstep() override { settle(); }

  // Every hand: the points sum to 0, and the chips of the seats and the pot make the chips
  // the seats started with.
  void expectbalanced() {
    int32_t points = 0, chips = pokerchips::pendingvalue(pokerchips::potstack), start = 0;
    for (int s = 1; s <= poker::players(); ++s) {
      const int32_t gain = poker::seat(s).winnings - poker::seat(s).stake;
      points += gain;
      chips += poker::seatchips(s);
      start += want[size_t(s - 1)];
      EXPECT_EQ(poker::seatchips(s), want[size_t(s - 1)] + gain) << "seat " << s;
    }
    EXPECT_EQ(points, 0);
    EXPECT_EQ(chips, start);
    EXPECT_EQ(pokerchips::pendingvalue(pokerchips::potstack), 0) << "no chip stays in the pot";
    for (const std::string& r : sys::recent_reports()) EXPECT_EQ(r.find("ACHTUNG"), std::string::npos) << r;
  }

  // The step reported a move that the open question does not take (and the reports are cleared).
  static bool refused() {
    bool found = false;
    for (const std::string& r : sys::recent_reports()) found |= r.find("passt nicht zu Frage 98") != std::string::npos;
    sys::clear_reports();
    return found;
  }

  static std::string where() {
    const central::TGameState& g = cg().gs;
    return "phase " + std::to_string(g.phase) + ", step " + std::to_string(g.substep) + ", stage " +
           std::to_string(poker::block().stage) + ", seat " + std::to_string(g.akspieler) + ", pending " +
           std::to_string(g.pending) + ", report " + (sys::recent_reports().empty() ? "" : sys::recent_reports().back());
  }

  std::map<int, std::vector<Move>> script;
  std::vector<int> actors;
  std::vector<int32_t> want;
  int16_t dealmode = 0;  // 1: the start chips and the cards go to every seat in one step
};

}  // namespace pokertest
