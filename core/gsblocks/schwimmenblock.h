#pragma once
// The Schwimmen block of the game state (gs.schwimmen); the Schwimmen rules fill it.
#include <cstdint>

namespace central {

struct TSchwimmenBlock {
  int32_t rowplace = 0;  // the row slot the last card laid into the row took (glu::amove type 2)
};

}  // namespace central
