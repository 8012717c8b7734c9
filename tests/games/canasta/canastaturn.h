#pragma once
// A fixture for the tests of Canasta's turn: a table whose every seat the test plays by
// posted moves, frames (gametest.h) run until a question is open, and the stacks read back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/controller.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/speechlink.h"
#include "tests/games/canasta/canastatest.h"
#include "tests/games/gametest.h"

namespace canastatest {

class CanastaTurn : public Table, public gametest::Frames {
 protected:
  CanastaTurn() { framelimit = 3000; }
  void SetUp() override { start(4); }
  // A fresh table of n seats, every seat played by the test.
  void start(int players) {
    fresh(players);
    useclock();
    speech::setunattended(true);
    gtool::gamerandom().pin(5);
    cg().setmenubutton(1);
    for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 0;
    cg().gs.meldview = 1;
    canasta::block().cardsperhand = 11;
  }
  void TearDown() override {
    speech::setunattended(false);
    gtool::gamerandom().unpin();
    Table::TearDown();
  }
  static bool asks(int seat, int kind) {
    const auto& g = cg().gs;
    return g.pending == 2 && cg().queuedmoves().empty() && g.akspieler == seat && g.situation == kind;
  }
  bool waitfor(int seat, int kind) {
    const bool ok = drive([&] { return asks(seat, kind); });
    if (!ok) ADD_FAILURE() << state();
    return ok;
  }
  static std::string state() {
    const auto& g = cg().gs;
    return "seat " + std::to_string(g.akspieler) + " phase " + std::to_string(g.phase) + " step " +
           std::to_string(g.substep) + " pending " + std::to_string(g.pending) + " question " +
           std::to_string(g.situation) + " queued " + std::to_string(cg().queuedmoves().size()) + " wait " +
           std::to_string(g.animwait) + " bubble " + std::to_string(g.bubbleactive) + " sound " + std::to_string(g.soundbusy);
  }
  // Seat `first` about to start its turn; the stock and pile as given (top card last).
  void turnof(int first, const std::string& stock, const std::string& pile) {
    setpile(pile);
    const THand h = hand(stock);
    typen::TSpieler& st = glu::stacks()[canasta::stock];
    st.anz = h.anz;
    for (int i = 1; i <= h.anz; ++i) st.slot[i].card = h.k[i];
    cg().gs.phase = 4;
    cg().gs.substep = 0;
    cg().gs.pending = 0;
    cg().gs.akspieler = first;
    canasta::block().lastseat = first == 1 ? glu::playercount() : first - 1;
    canasta::block().turncount = 0;
  }
  static void select(int seat, const std::string& cards) {
    THand sel;
    const THand want = hand(cards);
    const THand held = canasta::handof(seat);
    typen::Arr<uint8_t, 1, typen::maxslots> used;
    for (int w = 1; w <= want.anz; ++w)
      for (int i = 1; i <= held.anz; ++i)
        if (!used[i] && held.k[i].sameas(want.k[w])) {
          used[i] = 1;
          skat_1::handaddk(sel, held.k[i]);
          break;
        }
    cg().postmove(central::mtselection, 0, 0, &sel, false);
  }
  static void press(int code) { cg().postmove(central::mtbutton, 0, code, nullptr, false); }
  static void pick(int stack, int slot) { cg().postmove(central::mtpick, stack, slot, nullptr, false); }
  static int count(int n) { return glu::stacks()[n].anz; }

  // Every seat on turn draws from the stock, finishes and discards its first card, for up to
  // `turns` questions or to the end of the hand; false when a question is not answered.
  bool playplainly(int turns) {
    for (int t = 0; t < turns; ++t) {
      if (!drive([] {
            return cg().gs.phase == central::kPhaseGameOver || (cg().gs.pending == 2 && cg().queuedmoves().empty());
          }))
        return false;
      if (cg().gs.phase == central::kPhaseGameOver) return true;
      const int seat = cg().gs.akspieler;
      switch (cg().gs.situation) {
        case 81: pick(canasta::stock, count(canasta::stock)); break;
        case 82:
          cg().postmove(central::mtselection, 0, 0, nullptr, false);
          press(canasta::ansfinished);
          break;
        case 80: cg().postmove(central::mtcard, seat, 1, nullptr, false); break;
        default: return false;
      }
    }
    return true;
  }
  // Every card of the packs lies in one place.
  static int cardsontable() {
    int n = 0;
    for (int s : {1, 2, 3, 4, canasta::stock, canasta::table, canasta::pile}) n += count(s);
    return n;
  }
  // The stacks as text, to compare two runs.
  static std::string tabletext() {
    std::string out;
    for (int s : {1, 2, 3, 4, canasta::stock, canasta::table, canasta::pile}) {
      out += std::to_string(s) + ":";
      for (int i = 1; i <= count(s); ++i) out += " " + cardtest::name(glu::stacks()[s].slot[i].card);
      out += "\n";
    }
    return out;
  }
};

}  // namespace canastatest
