#pragma once
// One reset for the tests of the core, the rules and the network side: every program-wide
// object of the core back to its start (the game object zeroed with no links, no registered
// game records or state blocks, empty stacks and queue, fixed random seeds, no card-AI
// objects, no counters, the sound units' links cleared, no reports). Fixtures call it in
// their set-up and tear-down instead of picking single units' resets, so a unit that keeps
// state from one test into the next shows when each test program runs as one process.
// Only test programs that link the core include it.
#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/icardai.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "core/speechlink.h"
#include "core/statunit.h"
#include "platform/sys/log.h"

namespace testsupport {

inline void resetworld() {
  skat_1::reset_for_test();
  gtool::reset_for_test();
  central::reset_for_test();
  glu::reset_for_test();
  central::k12_reset_for_test();
  icardai::reset_for_test();
  statunit::reset_for_test();
  speech::reset_for_test();
  sys::clear_reports();
}

}  // namespace testsupport
