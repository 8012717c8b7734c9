#pragma once
// A Schafkopf game run headless on the real controller: four computer seats whose answers
// the test scripts, card motions that end at once, a clock that the frames advance, and a
// log of every question asked.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/bubbles.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/speechlink.h"
#include "games/schafkopf/schafkopf.h"
#include "net/netgameinterface.h"
#include "tests/core/instantdriver.h"
#include "tests/games/schafkopftest.h"

namespace shkflow {

using namespace shktest;

// One deal of the whole deck; seat 1 can call the Gras ace, which seat 2 holds.
inline constexpr const char* H1 = "Qc Qs Jc Ah Th Ac Kc 7s";
inline constexpr const char* H2 = "Qh Qd Js Kh 9h As Ts 8c";
inline constexpr const char* H3 = "Jh Jd 8h 7h Ad Td Kd 9c";
inline constexpr const char* H4 = "7c Tc 8s 9s Ks 7d 8d 9d";

struct Asked {
  int question, seat;
  std::string ids;  // the ids the menu offered, "93 37"
};

class Flow : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    speech::reset_for_test();
    NetGameInterface::reset_for_test();
    speech::links().fastrun = [] { return true; };
    central::controllinks().now = [this] { return now; };
    for (int s = 1; s <= 4; ++s) central::cg.seat[s].kind = 1;
    shk::registergame();
    // The computer seats answer from the script.
    central::TGameHooks hooks = central::gamehooks(central::gidschafkopf);
    hooks.aiturn = [this] { answer(); };
    central::registergame(central::gidschafkopf, hooks);

    auto& o = block().options;
    o.tout = o.farbgeier = o.farbwenz = o.bettel = 1;
    o.gamevalue = 4;
  }
  void TearDown() override {
    speech::reset_for_test();
    NetGameInterface::reset_for_test();
    Table::TearDown();
  }

  // A new game dealt by `dealer`: the talon built through the network side's start of a
  // game, the rules in phase 0.
  void newgame(int dealer) {
    for (int s = 1; s <= 20; ++s) glu::stacks[s].anz = 0;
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
    central::cg.setmenubutton(1);  // the scoring of the game before paused the table
    NetGameInterface::sendstate(true);
  }

  // Runs frames (each 20 ms later, every card motion ending at once) until `until` holds;
  // false when it does not within `limit` frames.
  bool run(const std::function<bool()>& until, int limit = 5000) {
    if (until()) return true;
    for (int i = 0; i < limit; ++i) {
      now += 20;
      central::cg.step();
      coretest::runmotions();
      if (until()) return true;
    }
    return false;
  }
  // Runs until the auction begins, then gives the seats these hands instead of the dealt ones.
  void dealthen(const char* h1, const char* h2, const char* h3, const char* h4) {
    ASSERT_TRUE(run([] { return gs().phase == shk::phAuction; }));
    give(1, h1);
    give(2, h2);
    give(3, h3);
    give(4, h4);
  }
  // Runs to the end of the game: scored and handed to the game object, which marks the
  // game finished (phase 5).
  bool playout() {
    return run([] { return gs().phase == 5; });
  }
  // Runs until question `q` waits for its answer (seat 0: any seat).
  bool until(int q, int seat = 0) {
    return run([=] {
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

  // The answers of the script: per question the next ids to press (pressed in turn);
  // without one the seat says "Weiter", keeps its bid, does not double, plays normal and
  // takes the first game or suit offered. A card question plays the first playable card
  // unless `pickcard` chooses another (a hand index).
  std::map<int, std::deque<int>> script;
  std::function<int(int seat)> pickcard;
  std::vector<Asked> asked;

  void answer() {
    const int q = block().question;
    const int seat = gs().akspieler;
    if (q == shk::qCard) {
      asked.push_back({q, seat, ""});
      const int index = pickcard ? pickcard(seat) : block().playable.k[1].tag;
      central::cg.postmove(central::mtcard, seat, index, nullptr, false);
      return;
    }
    const central::TGameState& g = gs();
    std::string ids;
    for (int k = 1; k <= g.btncount; ++k) ids += (ids.empty() ? "" : " ") + std::to_string(g.btnvalue[k]);
    asked.push_back({q, seat, ids});
    int id = 0;
    auto& next = script[q];
    if (!next.empty()) {
      id = next.front();
      next.pop_front();
    } else if (q == shk::qBid) {
      id = shk::aWeiter;
    } else if (q == shk::qKeep) {
      id = shk::aAnnounce;
    } else if (q == shk::qKontra || q == shk::qRe) {
      id = shk::aNoDouble;
    } else if (q == shk::qTout) {
      id = shk::aNormal;
    } else if (g.btncount > 0) {
      id = g.btnvalue[1];
    }
    int position = 0;
    for (int k = 1; k <= g.btncount; ++k)
      if (g.btnvalue[k] == id) position = k;
    central::cg.postmove(central::mtbutton, position, id, nullptr, false);
  }

  // The questions asked, "93@1 97@1 92@1", optionally only those of some codes.
  std::string questions(std::initializer_list<int> only = {}) const {
    std::string s;
    for (const Asked& a : asked) {
      bool show = only.size() == 0;
      for (int q : only) show = show || q == a.question;
      if (show) s += (s.empty() ? "" : " ") + std::to_string(a.question) + "@" + std::to_string(a.seat);
    }
    return s;
  }
  // The menu ids offered at the n-th asking of question q (from 1).
  std::string offered(int q, int n = 1) const {
    for (const Asked& a : asked)
      if (a.question == q && --n == 0) return a.ids;
    return "-";
  }

  static int pile(int seat) { return glu::stacks[seat + 6].anz; }

  uint64_t now = 100000;
};

}  // namespace shkflow
