#pragma once
// The Schafkopf block of the game state (gs.schafkopf); the Schafkopf rules fill it.
#include <cstdint>

namespace central {

struct TSchafkopfBlock {
  int32_t tricknumber = 0;  // number 1..4 of the card being played within the open trick
};

}  // namespace central
