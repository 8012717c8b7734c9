#pragma once
// The Hearts block of the game state (gs.hearts); the Hearts rules fill it.
#include <cstdint>

namespace central {

struct THeartsBlock {
  int32_t tricknumber = 0;  // number 1..4 of the card being played within the open trick
};

}  // namespace central
