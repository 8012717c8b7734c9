// The step of the games that run phase after phase: the first step of a game turns to the
// deal, every later one runs its phase's function, with the move where it takes one.
#include <gtest/gtest.h>

#include <string>

#include "core/controller.h"
#include "core/phasestep.h"

namespace {

using central::kPhaseDeal;
using central::kPhaseNewGame;
using central::kPhasePlay;

// What the runs did, in order.
std::string& calls() {
  static std::string c;
  return c;
}

void reset() { calls() += "reset "; }
void deal() { calls() += "deal "; }
void play(const central::TMove* m) { calls() += m ? "play:" + std::to_string(m->res_i) + " " : "play:none "; }

void step(central::TGameState& g, const central::TMove* m) {
  central::phasestep(g, m, {{kPhaseNewGame, reset}, {kPhaseDeal, deal}, {kPhasePlay, play}});
}

TEST(PhaseStep, EachPhaseRunsItsOwnFunctionAndANewGameTurnsToTheDealFirst) {
  struct Case {
    uint8_t phase;
    int32_t substep;
    bool withmove;
    std::string calls;
    uint8_t phaseafter;
    int32_t substepafter;
  };
  const Case cases[] = {
      {kPhaseNewGame, 7, false, "reset ", kPhaseDeal, 0},  // the deal starts at substep 0, no deal run yet
      {kPhaseDeal, 3, false, "deal ", kPhaseDeal, 3},
      {kPhasePlay, 2, true, "play:4 ", kPhasePlay, 2},
      {kPhasePlay, 2, false, "play:none ", kPhasePlay, 2},
      {central::kPhaseGameOver, 5, true, "", central::kPhaseGameOver, 5},  // no run listed: nothing
  };
  for (const Case& c : cases) {
    central::TGameState g;
    g.phase = c.phase;
    g.substep = c.substep;
    central::TMove m;
    m.res_i = 4;
    calls().clear();
    step(g, c.withmove ? &m : nullptr);
    EXPECT_EQ(calls(), c.calls) << int(c.phase);
    EXPECT_EQ(g.phase, c.phaseafter) << int(c.phase);
    EXPECT_EQ(g.substep, c.substepafter) << int(c.phase);
  }
}

TEST(PhaseStep, AGameWithoutAResetOfItsOwnOnlyTurnsToTheDeal) {
  central::TGameState g;
  calls().clear();
  central::phasestep(g, nullptr, {{kPhaseDeal, deal}});
  EXPECT_EQ(g.phase, kPhaseDeal);
  EXPECT_EQ(calls(), "");
  central::phasestep(g, nullptr, {{kPhaseDeal, deal}});
  EXPECT_EQ(calls(), "deal ");
}

}  // namespace
