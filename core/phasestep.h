#pragma once
// The step of a game that runs its phases one after the other: the first step of a game turns
// to the deal, every later one runs the function of the phase the game is in.
#include <cstdint>
#include <initializer_list>

#include "core/gamestate.h"

namespace central {

struct TMove;

// A phase of a game's step and what runs in it: a function of its own, or one that is handed
// the move the step was called with.
struct TPhaseRun {
  constexpr TPhaseRun(uint8_t p, void (*run)()) : phase(p), plain(run) {}
  constexpr TPhaseRun(uint8_t p, void (*run)(const TMove*)) : phase(p), withmove(run) {}
  uint8_t phase;
  void (*plain)() = nullptr;
  void (*withmove)(const TMove*) = nullptr;
};

// One step: in kPhaseNewGame the game turns to kPhaseDeal at substep 0 and then runs what
// `runs` lists for kPhaseNewGame (a game's own reset, if it has one); in any other phase the
// run listed for it runs; a phase with none listed does nothing.
void phasestep(TGameState& g, const TMove* move, std::initializer_list<TPhaseRun> runs);

}  // namespace central
