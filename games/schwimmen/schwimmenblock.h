#pragma once
// The Schwimmen block: the game's record in the game state's block region, reached through
// central::gameblock<TSchwimmenBlock>(gs). The Schwimmen rules fill it.
#include <cstdint>

namespace central {

struct TSchwimmenBlock {
  int32_t rowplace = 0;  // the row slot the last card laid into the row took (glu::amove type 2)
};

}  // namespace central
