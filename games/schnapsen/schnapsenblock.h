#pragma once
// The Schnapsen block: the game's record in the game state's block region, reached through
// central::gameblock<TSchnapsenBlock>(gs). The Schnapsen rules fill it.
#include <cstdint>

namespace central {

struct TSchnapsenBlock {
  uint8_t sechsundsechzig = 0;  // the game runs as Sechsundsechzig
  int32_t startpoints = 0;      // each seat's score at the start of a match
  int32_t bummerl[2] = {};      // Bummerl count of seats 1 and 2
};

}  // namespace central
