#pragma once
// The Rommé block of the game state (gs.romme); the Rommé rules fill it.
#include <cstdint>

namespace central {

struct TRommeBlock {
  uint8_t ginrummy = 0;  // the game runs as Gin Rummy
};

}  // namespace central
