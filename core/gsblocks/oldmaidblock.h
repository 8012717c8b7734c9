#pragma once
// The Old Maid block of the game state (gs.oldmaid); the Old Maid rules fill it.
#include <cstdint>

namespace central {

struct TOldmaidBlock {
  uint8_t seatchoice = 0;  // the player chooses the seat to draw from
};

}  // namespace central
