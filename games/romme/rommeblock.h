#pragma once
// The Rommé block: the game's record in the game state's block region, reached through
// central::gameblock<TRommeBlock>(gs). The Rommé rules fill it.
#include <cstdint>

#include "core/typen.h"

namespace central {

struct TRommeBlock {
  uint8_t ginrummy = 0;   // the game runs as Gin Rummy
  uint8_t jokerrule = 0;  // a spare joker may be added to a set as well as to a run
  uint8_t pluspoints = 0; // scores count upward; clear: penalty points kept negative
  typen::THand ginlaid;   // Gin Rummy: the cards laid down beside the melds
};

}  // namespace central
