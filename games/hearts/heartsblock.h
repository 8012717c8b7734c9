#pragma once
// The Hearts block: the game's record in the game state's block region, reached through
// central::gameblock<THeartsBlock>(gs). The Hearts rules fill it.
#include <cstdint>

namespace central {

struct THeartsBlock {
  int32_t tricknumber = 0;  // number 1..4 of the card being played within the open trick
};

}  // namespace central
