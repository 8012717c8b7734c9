#pragma once
// The Canasta block of the game state (cg.gs.can); the Canasta rules fill it.
#include <cstdint>

#include "core/typen.h"

namespace central {

struct TCanastaBlock {
  typen::Arr<int32_t, 1, 6> team;  // team number of each seat in a team game
};

}  // namespace central
