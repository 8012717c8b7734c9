#pragma once
// The Skat block: the game's record in the game state's block region, reached through
// central::gameblock<TSkatBlock>(gs). The Skat rules fill it.
#include <cstdint>

namespace central {

struct TSkatBlock {
  // 1..4 suit game with that trump suit, 10 null, 11 grand, 12 Ramsch, else no trumps; the
  // card-set library reads it.
  int32_t gametype = 0;
  uint8_t declarerwon = 0;  // set by the scoring when the declarer won
  uint8_t money = 0;        // the money option: the totals carry a money row
  int32_t moneyrate = 0;    // 1..4: 1/10, 1/4, 1/2 or 1 cent per point
};

}  // namespace central
