#pragma once
// The Mau Mau block: the game's record in the game state's block region, reached through
// central::gameblock<TMaumauBlock>(gs). The Mau Mau rules fill it.
#include <cstdint>

namespace central {

struct TMaumauBlock {
  int32_t wishsuit = 0;  // the suit wished with the wish card, 0 none (glu::suittofollow)
  uint8_t pluspoints = 0;  // scores count upward; clear: penalty points kept negative
};

}  // namespace central
