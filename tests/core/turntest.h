#pragma once
// Fakes for the tests of the turn controller and the action menu: a network object whose
// queue and answers the test fills, and a fixture that runs Schafkopf with four seats on a
// clock the test turns, with recording game hooks.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bubbles.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/speechlink.h"
#include "tests/core/coretest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace turntest {

struct Sent {
  int type, res_i, res_ii;
  int cards;  // the size of the card set sent with it, -1 none
};

class FakeNet : public central::TNetPort {
 public:
  // What the fake answers.
  bool host = false;
  bool waitphase = false;
  std::vector<int> droppedseats;
  bool timer = false;
  int warning = -1;
  int counter = 0;
  std::deque<central::TNetMove> inbox;
  // What it was asked to do.
  std::vector<Sent> sent;
  int timerstops = 0, timerstarts = 0, sorts = 0;

  bool isactinghost() override { return host; }
  bool iswaitphase() override { return waitphase; }
  bool isseatdropped(int seat, bool, bool) override {
    for (int s : droppedseats)
      if (s == seat) return true;
    return false;
  }
  bool hasinput() override { return !inbox.empty(); }
  bool popinput(central::TNetMove& out) override {
    if (inbox.empty()) return false;
    out = inbox.front();
    inbox.pop_front();
    return true;
  }
  void sendmove(int type, int res_i, int res_ii, const typen::THand* hand) override {
    sent.push_back({type, res_i, res_ii, hand ? hand->anz : -1});
  }
  // Hand texts are cards as rank and suit digits, e.g. "81 83" (ace of clubs, ace of hearts).
  bool texttohand(const std::string& text, typen::THand& out) override {
    out = typen::THand{};
    for (size_t p = 0; p < text.size(); p += 3) {
      if (p + 1 >= text.size() || text[p] < '1' || text[p] > '8' || text[p + 1] < '1' || text[p + 1] > '4')
        return false;
      out.k[++out.anz] = skat_1::makecard(text[p] - '0', text[p + 1] - '0');
    }
    return true;
  }
  void sortturnhand() override { ++sorts; }
  bool turntimerrunning() override { return timer; }
  void stopturntimer() override {
    timer = false;
    ++timerstops;
  }
  void startturntimer(bool) override {
    timer = true;
    ++timerstarts;
  }
  int turnwarning() override { return warning; }
  int turncounter() override { return counter; }
  int chatdialog() override { return 0; }
  void openchatinput() override {}
};

// The main form, the chip stacks and the rules as a turn test sets them.
class TurnForm : public central::NoForm {
 public:
  int delay = 0, panel = 0, resets = 0, clears = 0, relayouts = 0, dragresets = 0;
  bool pause = false, menuvisible = false, wide = true;
  std::vector<int> laidout;  // the dialogs laid out again, in turn
  int computerdelay() override { return delay; }
  int paneldelay() override { return panel; }
  bool paused() override { return pause; }
  void resetstarttime() override { ++resets; }
  bool iswidescreen() override { return wide; }
  void layoutdialog(int dialog) override { laidout.push_back(dialog); }
  void relayout() override { ++relayouts; }
  bool gamemenuvisible() override { return menuvisible; }
  void clearview() override { ++clears; }
  void resetdrag() override { ++dragresets; }
};
class TurnChips : public central::NoChips {
 public:
  bool moving = false;
  int raises = 0;
  std::function<bool(int seat, int permission)> allowed;  // all when not set
  std::function<int(int seat)> lastaction;                // 0 when not set
  bool chipsmoving() override { return moving; }
  void layoutraisepanel() override { ++raises; }
  bool pokerallowed(int seat, int permission) override { return !allowed || allowed(seat, permission); }
  int pokerlastaction(int seat) override { return lastaction ? lastaction(seat) : 0; }
};
class TurnRules : public central::NoRules {
 public:
  std::function<void(bool timeout)> random;  // nothing when not set
  bool go = true;
  int helps = 0;
  void situationhelp() override { ++helps; }
  void randommove(bool timeout) override {
    if (random) random(timeout);
  }
  bool tutorialgo() override { return go; }
};

class Turns : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    testsupport::clearspeech();
    cg().gameid = central::gidschafkopf;
    cg().players = 4;
    glu::playercount() = 4;
    for (int s = 2; s <= 4; ++s) cg().seat[s].kind = 1;
    cg().gs.gamecount = 3;  // not the first game of the match
    central::clocklink() = [this] { return now; };
    central::install(&form);
    central::install(&chips);
    central::install(&rules);
    central::TGameHooks h = central::gamehooks(central::gidschafkopf);
    // Rules that take every move the seat may post now and refuse the others.
    h.step = [this](central::TGameState&, const central::TMove* move) {
      ++steps;
      if (!move) return;
      if (central::movepermitted(*move))
        cg().takemove(*move);
      else
        refused.push_back(move->type);
    };
    h.aiturn = [this] {
      ++aiturns;
      if (aimove) cg().postmove(central::mtbutton, 0, 37, nullptr, false);
    };
    h.observemove = [this](int type, int, int res_ii) { observed.push_back(type * 1000 + res_ii); };
    central::registergame(central::gidschafkopf, h);
  }
  void TearDown() override {
    testsupport::clearspeech();
    Core::TearDown();
  }

  // Runs `n` frames, `ms` milliseconds apart.
  void frames(int n, uint64_t ms = 20) {
    for (int i = 0; i < n; ++i) {
      now += ms;
      cg().step();
    }
  }

  // One frame at the same time: the rules get the oldest queued move.
  void deliver() { cg().step(); }

  // A network game with the fake network object; returns it.
  FakeNet& network() {
    central::netport() = std::make_unique<FakeNet>();
    online.host = true;
    central::install(&online);
    return static_cast<FakeNet&>(*central::netport());
  }

  static decltype(central::cg()) cg() { return central::cg(); }
  uint64_t now = 100000;
  TurnForm form;
  TurnChips chips;
  TurnRules rules;
  testsupport::Net online;  // installed by network()
  int steps = 0;
  int aiturns = 0;
  bool aimove = true;
  std::vector<int> observed;  // type x 1000 + res_ii of each observed move
  std::vector<int> refused;   // the types of the moves the rules refused
};

}  // namespace turntest
