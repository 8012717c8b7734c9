#pragma once
// A Doppelkopf game run headless on the real controller (the trick flow): four computer
// seats that answer from the script, a new game or match started through the game core.
#include "tests/games/doppelkopftest.h"
#include "tests/games/trickflow.h"

namespace dokflow {

using namespace doktest;
using tricktest::Asked;

// One deal of the whole deck. Seat 1 and seat 2 hold one queen of clubs each; seat 4 holds
// three trumps (Jh Jd 9d) and may declare Armut.
inline constexpr const char* H1 = "Qc Qs Qh Jc Js Ad Td Kd Ac Tc Kc 9c";
inline constexpr const char* H2 = "Qc Qd Jh Jd Th Ad 9d As Ts Ks 9s Kc";
inline constexpr const char* H3 = "Th Qs Qh Qd Jc Js Td Kd Ac Tc 9c Ah";
inline constexpr const char* H4 = "Jh Jd 9d Ah Kh Kh 9h 9h As Ts Ks 9s";

class Flow : public tricktest::Flow<Table> {
 protected:
  Flow()
      : tricktest::Flow<Table>(
            {central::giddoppelkopf, dok::registergame, dok::phReservation, 20000, {H1, H2, H3, H4}}) {}

  void SetUp() override {
    tricktest::Flow<Table>::SetUp();
    auto& o = block().options;
    o = dok::TRuleOptions{};
    for (int level = 1; level <= 5; ++level) o.announce[level] = 1;
    o.gamelimit = 99999;
  }

  // A new game (a new match when `match`) dealt by `dealer` through the game core.
  void newgame(int dealer, bool match = true) {
    block().options.dealeroption = dealer + 1;
    if (!match) gs().dealer = dealer == 1 ? 4 : dealer - 1;
    central::cg().newgame(central::giddoppelkopf, !match);
    for (int s = 1; s <= 4; ++s) central::cg().seat[s].kind = 1;
    central::cg().setmenubutton(1);
  }

  static int points(int seat) { return dok::handpoints(stackcards(seat + 6)); }

  // Without a scripted id a seat is "Gesund", makes no announcement, does not take the
  // Armut, confirms the Armut pile once it is full and otherwise presses the first button.
  // A card question plays the first card the seat may choose.
  int forged = 0;  // posts an answer id no button carries this many times first

  void answer() override {
    const central::TGameState& g = gs();
    const int q = block().question;
    const int seat = g.akspieler;
    asked.push_back({q, seat, menuids()});
    if (forged > 0) {
      --forged;
      central::cg().postmove(central::mtbutton, 1, 4711, nullptr, false);
      return;
    }
    int id = 0;
    const bool isscripted = scripted(q, id);
    if ((q == dok::qCard || q == dok::qArmutGive) && g.btncount > 0 && g.allowcard == 0 && !isscripted) {
      id = dok::aDone;
    } else if (q == dok::qCard || q == dok::qArmutGive) {
      if (isscripted && id == -1) {
        central::cg().postmove(central::mtpick, 11, glu::stacks()[11].anz, nullptr, false);
        return;
      }
      if (!isscripted || id != dok::aDone) {
        central::cg().postmove(central::mtcard, seat, block().playable.k[1].tag, nullptr, false);
        return;
      }
    } else if (!isscripted) {
      id = q == dok::qHealth ? dok::aGesund : q == dok::qAnnounce || q == dok::qArmutTake ? 0 : g.btnvalue[1];
    }
    press(id);
  }
};

}  // namespace dokflow
