#pragma once
// The Jass block: the game's record in the game state's block region, reached through
// central::gameblock<TJassBlock>(gs). The Jass rules fill it.
#include <cstdint>

namespace central {

struct TJassBlock {
  int32_t tricknumber = 0;  // number 1..4 of the card being played within the open trick
  int32_t targetpoints = 0; // the points that win the match (0: none)
};

}  // namespace central
