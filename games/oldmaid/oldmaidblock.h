#pragma once
// The Old Maid block: the game's record in the game state's block region, reached through
// central::gameblock<TOldmaidBlock>(gs). The Old Maid rules fill it.
#include <cstdint>

namespace central {

struct TOldmaidBlock {
  uint8_t seatchoice = 0;  // the player chooses the seat to draw from
};

}  // namespace central
