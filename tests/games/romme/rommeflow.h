#pragma once
// A fixture for Rommé's turn: the real controller driven headless frame by frame (gametest.h),
// card motions ending at once, every seat played by the test's posted moves; hands, stacks
// and melds set by the card notation of rommetest.h.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "core/speechlink.h"
#include "games/romme/romme.h"
#include "tests/games/gametest.h"
#include "tests/games/romme/rommetest.h"

namespace rommetest {

using central::cg;

class Flow : public Rules, public gametest::Frames {
 protected:
  Flow() { framelimit = 3000; }
  void SetUp() override {
    Rules::SetUp();
    start(false, 3);
  }
  void TearDown() override {
    speech::setunattended(false);
    gtool::gamerandom().unpin();
    Rules::TearDown();
  }
  // A fresh table of the variant with n seats, every seat played by the test.
  void start(bool gin, int players) {
    testsupport::resetworld();
    romme::registergame();
    cg().gameid = central::gidromme;
    setvariant(gin);
    glu::playercount() = players;
    cg().players = players;
    if (!gin) block().decks = players >= 4 ? 2 : 1;
    useclock();
    speech::setunattended(true);
    gtool::gamerandom().pin(7);
    cg().setmenubutton(1);
    for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 0;
    gs().meldview = 1;
  }
  static bool waiting() { return gs().pending == 2 && cg().queuedmoves().empty(); }
  static bool asks(int seat, int kind) { return waiting() && gs().akspieler == seat && gs().situation == kind; }
  bool waitfor(int seat, int kind) {
    const bool ok = drive([&] { return asks(seat, kind); });
    if (!ok) ADD_FAILURE() << state();
    return ok;
  }
  // The next question, or the end of the hand.
  bool next() { return drive([] { return waiting() || gs().phase == central::kPhaseGameOver; }); }
  static std::string state() {
    const auto& g = gs();
    return "seat " + std::to_string(g.akspieler) + " phase " + std::to_string(g.phase) + " step " +
           std::to_string(g.substep) + " pending " + std::to_string(g.pending) + " question " +
           std::to_string(g.situation) + " queued " + std::to_string(cg().queuedmoves().size()) + " wait " +
           std::to_string(g.animwait);
  }

  static int count(int n) { return glu::stacks()[n].anz; }
  static void fill(int stack, const std::string& text) {
    const typen::THand h = cards(text);
    typen::TSpieler& st = glu::stacks()[stack];
    st.anz = h.anz;
    for (int i = 1; i <= h.anz; ++i) {
      st.slot[i] = typen::TCardSlot{};
      st.slot[i].card = h.k[i];
      st.slot[i].card.tag = uint16_t(i);
      st.slot[i].pos.id = stack * 50 + i;
    }
  }
  static std::string held(int stack) {
    typen::THand h;
    for (int i = 1; i <= count(stack); ++i) skat_1::handaddk(h, glu::stacks()[stack].slot[i].card);
    return show(h);
  }
  // A meld of the seat on top of the table stack; its id.
  static int laymeld(int owner, const std::string& text) {
    const typen::THand h = cards(text);
    const int id = central::k12().newmeld(owner, h.anz);
    typen::TSpieler& t = glu::stacks()[romme::table];
    for (int i = 1; i <= h.anz; ++i) {
      typen::TCardSlot& s = t.slot[++t.anz];
      s = typen::TCardSlot{};
      s.card = h.k[i];
      s.pos.meldid = id;
      s.pos.meldplace = i;
      central::k12().melds[id].k[i].tag = uint16_t(t.anz);
    }
    return id;
  }
  // The table slot of the first card of meld m.
  static int meldslot(int m) {
    typen::THand h;
    central::k12().meldtohand(m, h);
    return h.anz > 0 ? h.k[1].tag : 0;
  }
  // Seat `first` about to start its turn with the talon and pile given (top card last).
  void turnof(int first, const std::string& talon, const std::string& pile) {
    fill(romme::talon, talon);
    fill(romme::pile, pile);
    gs().phase = 4;
    gs().substep = 0;
    gs().pending = 0;
    gs().akspieler = first;
    block().lastdiscarder = romme::prevseat(first);
  }
  // Posts the seat's cards named by text as its selection (hand slots as tags).
  static void select(int seat, const std::string& text) {
    typen::THand sel;
    const typen::THand want = cards(text);
    bool used[typen::maxslots + 1] = {};
    for (int w = 1; w <= want.anz; ++w)
      for (int i = 1; i <= count(seat); ++i)
        if (!used[i] && glu::stacks()[seat].slot[i].card.sameas(want.k[w])) {
          used[i] = true;
          typen::TCard c = want.k[w];
          c.tag = uint16_t(i);
          skat_1::handaddk(sel, c);
          break;
        }
    cg().postmove(central::mtselection, 0, 0, &sel, false);
  }
  static int slotof(int seat, const std::string& card) {
    const typen::TCard c = rommetest::card(card);
    for (int i = 1; i <= count(seat); ++i)
      if (glu::stacks()[seat].slot[i].card.sameas(c)) return i;
    return 0;
  }
  static void press(int code) { cg().postmove(central::mtbutton, 0, code, nullptr, false); }
  static void pick(int stack, int slot) { cg().postmove(central::mtpick, stack, slot, nullptr, false); }
  static void play(int seat, int slot) { cg().postmove(central::mtcard, seat, slot, nullptr, false); }
  static void discard(int seat, const std::string& card) { play(seat, slotof(seat, card)); }
  // Every card of the deck in one place.
  static int cardsontable() {
    int n = 0;
    for (int s = 1; s <= 13; ++s) n += count(s);
    return n;
  }
};

}  // namespace rommetest
