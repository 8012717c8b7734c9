#pragma once
// The Poker block: the game's record in the game state's block region, reached through
// central::gameblock<TPokerBlock>(gs). The Poker rules fill it.
#include <cstdint>

namespace central {

struct TPokerBlock {
  uint8_t splitlimit = 0;  // split-limit betting
  uint8_t potlimit = 0;    // pot-limit betting (when splitlimit is clear)
  int32_t bigblind = 0;
  int32_t bigblindstart = 0;
  int32_t blindinterval = 0;  // games between two raises of the blinds (0: never)
};

}  // namespace central
