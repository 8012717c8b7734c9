#pragma once
// The tests' card-motion driver: the core's instant motions (core/instantmotions.h), which
// complete every queued motion at once with the table's arrival rules and then tell the game
// object of the finished motions, the newest first.
#include <vector>

#include "core/instantmotions.h"

namespace coretest {

using Finished = glu::TArrivedMotion;

inline std::vector<Finished> runmotions() { return glu::finishmotions(); }

}  // namespace coretest
