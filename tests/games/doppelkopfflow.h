#pragma once
// A Doppelkopf game run headless on the real controller: four computer seats whose answers
// the test scripts, card motions that end at once, a clock that the frames advance, and a
// log of every question asked.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/speechlink.h"
#include "net/netgameinterface.h"
#include "tests/core/instantdriver.h"
#include "tests/games/doppelkopftest.h"

namespace dokflow {

using namespace doktest;

// One deal of the whole deck. Seat 1 and seat 2 hold one queen of clubs each; seat 4 holds
// three trumps (Jh Jd 9d) and may declare Armut.
inline constexpr const char* H1 = "Qc Qs Qh Jc Js Ad Td Kd Ac Tc Kc 9c";
inline constexpr const char* H2 = "Qc Qd Jh Jd Th Ad 9d As Ts Ks 9s Kc";
inline constexpr const char* H3 = "Th Qs Qh Qd Jc Js Td Kd Ac Tc 9c Ah";
inline constexpr const char* H4 = "Jh Jd 9d Ah Kh Kh 9h 9h As Ts Ks 9s";

struct Asked {
  int question, seat;
  std::string ids;  // the ids the menu offered, "66 84"
};

class Flow : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    speech::reset_for_test();
    NetGameInterface::reset_for_test();
    speech::links().fastrun = [] { return true; };
    central::controllinks().now = [this] { return now; };
    dok::registergame();
    // The computer seats answer from the script.
    central::TGameHooks hooks = central::gamehooks(central::giddoppelkopf);
    hooks.aiturn = [this] { answer(); };
    central::registergame(central::giddoppelkopf, hooks);
    auto& o = block().options;
    o = dok::TRuleOptions{};
    for (int level = 1; level <= 5; ++level) o.announce[level] = 1;
    o.gamelimit = 99999;
  }
  void TearDown() override {
    speech::reset_for_test();
    NetGameInterface::reset_for_test();
    Table::TearDown();
  }

  // A new game (a new match when `match`) dealt by `dealer` through the game core.
  void newgame(int dealer, bool match = true) {
    block().options.dealeroption = dealer + 1;
    if (!match) gs().dealer = dealer == 1 ? 4 : dealer - 1;
    central::cg.newgame(central::giddoppelkopf, !match);
    for (int s = 1; s <= 4; ++s) central::cg.seat[s].kind = 1;
    central::cg.setmenubutton(1);
  }

  bool run(const std::function<bool()>& until, int limit = 20000) {
    if (until()) return true;
    for (int i = 0; i < limit; ++i) {
      now += 20;
      central::cg.step();
      coretest::runmotions();
      if (until()) return true;
    }
    return false;
  }
  // Runs until the reservations begin, then gives the seats these hands.
  void dealthen(const char* h1 = H1, const char* h2 = H2, const char* h3 = H3, const char* h4 = H4) {
    ASSERT_TRUE(run([] { return gs().phase == dok::phReservation; }));
    give(1, h1);
    give(2, h2);
    give(3, h3);
    give(4, h4);
  }
  bool playout() {
    return run([] { return gs().phase == 5; });
  }

  // The answers of the script: per question the next ids to press; without one a seat is
  // "Gesund", makes no announcement, does not take the Armut, confirms the Armut pile once
  // it is full and otherwise presses the first button. A card question plays the first
  // card the seat may choose.
  std::map<int, std::deque<int>> script;
  std::vector<Asked> asked;
  int forged = 0;  // posts an answer id no button carries this many times first

  void answer() {
    const central::TGameState& g = gs();
    const int q = block().question;
    const int seat = g.akspieler;
    std::string ids;
    for (int k = 1; k <= g.btncount; ++k) ids += (ids.empty() ? "" : " ") + std::to_string(g.btnvalue[k]);
    asked.push_back({q, seat, ids});
    if (forged > 0) {
      --forged;
      central::cg.postmove(central::mtbutton, 1, 4711, nullptr, false);
      return;
    }
    auto& next = script[q];
    const bool scripted = !next.empty();
    int id = scripted ? next.front() : 0;
    if (scripted) next.pop_front();
    if ((q == dok::qCard || q == dok::qArmutGive) && g.btncount > 0 && g.allowcard == 0 && !scripted) {
      id = dok::aDone;
    } else if (q == dok::qCard || q == dok::qArmutGive) {
      if (scripted && id == -1) {
        central::cg.postmove(central::mtpick, 11, glu::stacks[11].anz, nullptr, false);
        return;
      }
      if (!scripted || id != dok::aDone) {
        central::cg.postmove(central::mtcard, seat, block().playable.k[1].tag, nullptr, false);
        return;
      }
    } else if (!scripted) {
      id = q == dok::qHealth ? dok::aGesund : q == dok::qAnnounce || q == dok::qArmutTake ? 0 : g.btnvalue[1];
    }
    int position = 0;
    for (int k = 1; k <= g.btncount; ++k)
      if (g.btnvalue[k] == id) position = k;
    central::cg.postmove(central::mtbutton, position, id, nullptr, false);
  }

  // The questions asked, "66@1 84@2", optionally only those of some codes.
  std::string questions(std::initializer_list<int> only = {}) const {
    std::string s;
    for (const Asked& a : asked) {
      bool show = only.size() == 0;
      for (int q : only) show = show || q == a.question;
      if (show) s += (s.empty() ? "" : " ") + std::to_string(a.question) + "@" + std::to_string(a.seat);
    }
    return s;
  }
  std::string offered(int q, int n = 1) const {
    for (const Asked& a : asked)
      if (a.question == q && --n == 0) return a.ids;
    return "-";
  }

  static int pile(int seat) { return glu::stacks[seat + 6].anz; }
  static int points(int seat) { return dok::handpoints(stackcards(seat + 6)); }

  uint64_t now = 100000;
};

}  // namespace dokflow
