#pragma once
// The Canasta block: the game's record in the game state's block region, reached through
// central::gameblock<TCanastaBlock>(gs). The Canasta rules fill it.
#include <cstdint>

#include "core/typen.h"

namespace central {

struct TCanastaBlock {
  typen::Arr<int32_t, 1, 6> team;  // team number of each seat in a team game
};

}  // namespace central
