#pragma once
// The Poker block of the game state (gs.poker); the Poker rules fill it.
#include <cstdint>

namespace central {

struct TPokerBlock {
  uint8_t splitlimit = 0;  // split-limit betting
  uint8_t potlimit = 0;    // pot-limit betting (when splitlimit is clear)
};

}  // namespace central
