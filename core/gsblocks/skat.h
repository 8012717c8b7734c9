#pragma once
// The Skat game record of the game state (gs.sk); the Skat rules fill it.
#include <cstdint>

namespace central {

struct TSkatBlock {
  // 1..4 suit game with that trump suit, 10 null, 11 grand, 12 Ramsch, else no trumps; the
  // card-set library reads it.
  int32_t gametype = 0;
};

}  // namespace central
