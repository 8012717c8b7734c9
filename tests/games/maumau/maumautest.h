#pragma once
// A fixture for Mau Mau's tests: the games' fixture (gametest.h) with Mau Mau's record, and
// tables laid by hand: the seats' hands, the pile's top and the stock, with the seat on turn
// about to start its turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "games/maumau/maumau.h"
#include "tests/games/gametest.h"
#include "tests/support/world.h"

namespace maumautest {

using central::cg;
using typen::TCard;

// Cards by rank code and suit.
inline TCard card(int rank, int suit) { return TCard{uint8_t(rank), uint8_t(suit), 0}; }
constexpr int c7 = typen::r7, c8 = typen::r8, c9 = typen::r9, cJ = typen::rJack, cQ = typen::rQueen,
              cK = typen::rKing, c10 = typen::r10, cA = typen::rAce, c2 = typen::r2, c3 = typen::r3;

// No sound unit.
class Game : public gametest::Game {
 protected:
  Game() : gametest::Game({.registergame = maumau::registergame, .cosmeticseed = 18, .sound = false}) {}

  static central::TMaumauBlock& block() { return maumau::block(); }
  static central::TGameState& gs() { return cg().gs; }
  static typen::TSpieler& stack(int n) { return glu::stacks()[n]; }

  // The seat is asked question `kind` (0: any question), and no move waits for the rules.
  static bool asks(int seat, int kind = 0) {
    return gs().pending == 2 && cg().queuedmoves().empty() && gs().akspieler == seat &&
           (kind == 0 || gs().situation == kind);
  }
  bool waitfor(int seat, int kind = 0) {
    return drive([&] { return asks(seat, kind); });
  }
  // Where the turn stands, for failure messages.
  static std::string state() {
    std::string s = "seat " + std::to_string(gs().akspieler) + " pending " + std::to_string(gs().pending) +
                    " question " + std::to_string(gs().situation) + " step " + std::to_string(block().turnstep) +
                    " sub " + std::to_string(gs().substep) + " penalty " + std::to_string(block().penalty) + " held " +
                    std::to_string(block().heldpenalty) + " buttons";
    for (int k = 1; k <= gs().btncount; ++k) s += " " + std::to_string(gs().btnvalue[k]);
    return s;
  }
  static void put(int n, const std::vector<TCard>& cards) {
    typen::TSpieler& s = stack(n);
    s.anz = 0;
    for (const TCard& c : cards) {
      ++s.anz;
      s.slot[s.anz].card = c;
      s.slot[s.anz].card.tag = uint16_t(s.anz);
    }
  }
  // A table of `players` seats, every seat played by the test (kind 0) unless made a
  // computer; seat `first` about to start its turn with `top` on the pile.
  void lay(int players, const std::vector<std::vector<TCard>>& hands, TCard top, const std::vector<TCard>& stockcards,
           int first = 1) {
    cg().gameid = central::gidmaumau;
    block() = central::TMaumauBlock{};
    cg().players = glu::playercount() = players;
    cg().setmenubutton(1);
    for (int s = 1; s <= 6; ++s) {
      cg().seat[s].kind = 0;
      put(s, s <= int(hands.size()) ? hands[size_t(s - 1)] : std::vector<TCard>{});
    }
    put(maumau::stock, stockcards);
    put(maumau::pile, {top});
    put(maumau::asidepile, {});
    put(maumau::lastplayed, {top});
    block().pendingrank = 0;
    block().direction = 1;
    block().turnstep = 4;
    block().phaseticks = 10;
    gs().phase = 4;
    gs().substep = 0;
    gs().pending = 0;
    gs().akspieler = first;
  }
  static void computer(int seat, int strength) {
    cg().seat[seat].kind = 1;
    gs().seatopt[seat][central::optstrength] = strength;
  }
  // The seat on turn plays its card of this rank and suit.
  static void play(TCard c) {
    const typen::TSpieler& h = stack(gs().akspieler);
    for (int i = 1; i <= h.anz; ++i)
      if (h.slot[i].card.rank == c.rank && h.slot[i].card.suit == c.suit) {
        cg().postmove(central::mtcard, gs().akspieler, i, nullptr, false);
        return;
      }
    ADD_FAILURE() << "seat " << gs().akspieler << " holds no card " << int(c.rank) << "/" << int(c.suit);
  }
  static void press(int code) { cg().postmove(central::mtbutton, 0, code, nullptr, false); }
  static void drawone() { cg().postmove(central::mtpick, maumau::stock, stack(maumau::stock).anz, nullptr, false); }
  // A stock of n plain cards nobody needs.
  static std::vector<TCard> filler(int n) {
    std::vector<TCard> out;
    for (int i = 0; i < n; ++i) out.push_back(card(typen::r2 + i % 5, 1 + i % 4));
    return out;
  }
};

}  // namespace maumautest
