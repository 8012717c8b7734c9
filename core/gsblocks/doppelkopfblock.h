#pragma once
// The Doppelkopf block of the game state (gs.doppelkopf); the Doppelkopf rules fill it.
#include <cstdint>

namespace central {

struct TDoppelkopfBlock {
  int32_t armutplayer = 0;  // the seat that plays Armut, 0 none
  int32_t tricknumber = 0;  // number 1..4 of the card being played within the open trick
};

}  // namespace central
