#pragma once
// A four-seat trick game run headless on the real controller: computer seats whose answers
// the game's flow fixture scripts (answer()), frames as the games' fixture runs them
// (gametest.h: drive() until a condition, finish() to the game's end), and a log of every
// question asked. The games' flows derive from it with their table, their deal and their
// answers.
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/speechlink.h"
#include "tests/games/gametest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace tricktest {

struct Asked {
  int question, seat;
  std::string ids;  // the ids the menu offered, "93 37"
};

// What the flow needs of its game.
struct FlowGame {
  int gameid;
  void (*registergame)();
  int dealphase;         // the phase that follows the deal (dealthen() waits for it)
  int framelimit;        // the frames drive() waits at the most unless told otherwise
  const char* hands[4];  // the deal dealthen() gives without hands of its own
};

template <class Table>
class Flow : public Table, public gametest::Frames {
 protected:
  explicit Flow(const FlowGame& game) : game_(game) {
    framelimit = game.framelimit;
    clock = 100000;
  }

  void SetUp() override {
    Table::SetUp();
    testsupport::clearspeech();
    central::install(&sound);
    sound.on.fastrun = [] { return true; };
    useclock();
    game_.registergame();
    // The computer seats answer from the script.
    central::TGameHooks hooks = central::gamehooks(game_.gameid);
    hooks.aiturn = [this] { answer(); };
    central::registergame(game_.gameid, hooks);
  }
  void TearDown() override {
    testsupport::clearspeech();
    Table::TearDown();
  }

  // The seat whose turn it is answers the question waiting (block().question).
  virtual void answer() = 0;

  // Runs until the deal is done, then gives the seats these hands instead of the dealt ones.
  void dealthen(const char* h1, const char* h2, const char* h3, const char* h4) {
    const int phase = game_.dealphase;
    ASSERT_TRUE(drive([phase] { return Table::gs().phase == phase; }));
    Table::give(1, h1);
    Table::give(2, h2);
    Table::give(3, h3);
    Table::give(4, h4);
  }
  void dealthen() { dealthen(game_.hands[0], game_.hands[1], game_.hands[2], game_.hands[3]); }

  // The ids the waiting menu offers, "93 37".
  static std::string menuids() {
    const central::TGameState& g = Table::gs();
    std::string ids;
    for (int k = 1; k <= g.btncount; ++k) ids += (ids.empty() ? "" : " ") + std::to_string(g.btnvalue[k]);
    return ids;
  }
  // Presses the menu button that carries `id` (position 0 when none does).
  static void press(int id) {
    const central::TGameState& g = Table::gs();
    int position = 0;
    for (int k = 1; k <= g.btncount; ++k)
      if (g.btnvalue[k] == id) position = k;
    central::cg().postmove(central::mtbutton, position, id, nullptr, false);
  }
  // The next scripted id for question `q`, false when the script has none left.
  bool scripted(int q, int& id) {
    auto& next = script[q];
    if (next.empty()) return false;
    id = next.front();
    next.pop_front();
    return true;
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
  // The seat asked question q first, 0 when nobody was.
  int firstasked(int q) const {
    for (const Asked& a : asked)
      if (a.question == q) return a.seat;
    return 0;
  }
  // The menu ids offered at the n-th asking of question q (from 1).
  std::string offered(int q, int n = 1) const {
    for (const Asked& a : asked)
      if (a.question == q && --n == 0) return a.ids;
    return "-";
  }

  // The cards a seat has won.
  static int pile(int seat) { return glu::stacks()[seat + 6].anz; }

  // The answers of the script: per question the next ids to press, in turn.
  std::map<int, std::deque<int>> script;
  std::vector<Asked> asked;
  testsupport::Sound sound;

 private:
  FlowGame game_;
};

}  // namespace tricktest
