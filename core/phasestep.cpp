/*
 * Dispatches one game step to at most one listed run.
 */
#include "core/phasestep.h"

namespace central {

void phasestep(TGameState& g, const TMove* move, std::initializer_list<TPhaseRun> runs) {
  // Read before the change below, or the deal's run would start in this same step.
  const uint8_t phase = g.phase;
  if (phase == kPhaseNewGame) {
    g.phase = kPhaseDeal;
    g.substep = 0;
  }
  for (const TPhaseRun& r : runs) {
    if (r.phase != phase) continue;
    if (r.plain)
      r.plain();
    else if (r.withmove)
      r.withmove(move);
    // A second entry for the same phase never runs.
    return;
  }
}

}  // namespace central
