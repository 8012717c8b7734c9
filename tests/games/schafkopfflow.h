#pragma once
// A Schafkopf game run headless on the real controller (the trick flow): four computer seats
// that answer from the script, a new game started as the rules start one.
#include <functional>

#include "core/bubbles.h"
#include "core/netport.h"
#include "games/schafkopf/schafkopf.h"
#include "tests/games/schafkopftest.h"
#include "tests/games/trickflow.h"

namespace shkflow {

using namespace shktest;
using tricktest::Asked;

// One deal of the whole deck; seat 1 can call the Gras ace, which seat 2 holds.
inline constexpr const char* H1 = "Qc Qs Jc Ah Th Ac Kc 7s";
inline constexpr const char* H2 = "Qh Qd Js Kh 9h As Ts 8c";
inline constexpr const char* H3 = "Jh Jd 8h 7h Ad Td Kd 9c";
inline constexpr const char* H4 = "7c Tc 8s 9s Ks 7d 8d 9d";

class Flow : public tricktest::Flow<Table> {
 protected:
  Flow()
      : tricktest::Flow<Table>({central::gidschafkopf, shk::registergame, shk::phAuction, 5000, {H1, H2, H3, H4}}) {}

  void SetUp() override {
    tricktest::Flow<Table>::SetUp();
    for (int s = 1; s <= 4; ++s) central::cg().seat[s].kind = 1;
    auto& o = block().options;
    o.tout = o.farbgeier = o.farbwenz = o.bettel = 1;
    o.gamevalue = 4;
  }

  // A new game dealt by `dealer`: the talon built as the rules' report of a new game builds
  // it, the rules in phase 0.
  void newgame(int dealer) {
    for (int s = 1; s <= 20; ++s) glu::stacks()[s].anz = 0;
    const shk::TOptions options = block().options;
    block() = central::TSchafkopfBlock{};
    block().options = options;
    block().tricknumber = 1;
    shk::settrumps();
    gs().gamecount = 1;
    gs().dealer = dealer;
    gs().akspieler = dealer;
    gs().phase = shk::phStart;
    gs().substep = 0;
    gs().pending = 0;
    gs().animwait = 0;
    central::cg().setmenubutton(1);  // the scoring of the game before paused the table
    central::dealready(true);
  }

  // Runs until question `q` waits for its answer (seat 0: any seat).
  bool until(int q, int seat = 0) {
    return drive([=] {
      return gs().pending == 2 && block().question == q && (seat == 0 || gs().akspieler == seat);
    });
  }

  // Kontra and Re are allowed; seat 1 plays a Sauspiel, which is doubled and doubled back.
  void kontraregame() {
    block().options.kontra = 1;
    block().options.re = 1;
    script[shk::qBid] = {shk::aPlay};
    script[shk::qChoice] = {shk::kSauspiel};
    script[shk::qKontra] = {shk::aKontra};
    script[shk::qRe] = {shk::aRe};
  }

  // Without a scripted id the seat says "Weiter", keeps its bid, does not double, plays
  // normal and takes the first game or suit offered. A card question plays the first
  // playable card unless `pickcard` chooses another (a hand index).
  std::function<int(int seat)> pickcard;

  void answer() override {
    const int q = block().question;
    const int seat = gs().akspieler;
    if (q == shk::qCard) {
      asked.push_back({q, seat, ""});
      const int index = pickcard ? pickcard(seat) : block().playable.k[1].tag;
      central::cg().postmove(central::mtcard, seat, index, nullptr, false);
      return;
    }
    const central::TGameState& g = gs();
    asked.push_back({q, seat, menuids()});
    int id = 0;
    if (!scripted(q, id)) {
      if (q == shk::qBid)
        id = shk::aWeiter;
      else if (q == shk::qKeep)
        id = shk::aAnnounce;
      else if (q == shk::qKontra || q == shk::qRe)
        id = shk::aNoDouble;
      else if (q == shk::qTout)
        id = shk::aNormal;
      else if (g.btncount > 0)
        id = g.btnvalue[1];
    }
    press(id);
  }
};

}  // namespace shkflow
