#pragma once
// The seat records of the chip games (traits.chipgame), a block of the game state's region
// (central::gameblock<TChipSeats>(gs)): what the end of a game writes and reads of each
// seat's chips and places, and the length of the match. The chip games' rules fill the rest.
#include <cstdint>

#include "core/typen.h"

namespace central {

struct TChipSeat {
  int32_t chips = 0;       // chip total, written by the end of a game
  int32_t finalplace = 0;  // the place the seat went out on; 0 while in play
  int32_t outmark = 0;     // 1 or more once out
  int32_t lastgain = 0;    // the gain of the last game (the score table shows it)
};

struct TChipSeats {
  typen::Arr<TChipSeat, 1, 6> seat;
  int32_t ownplace = 0;    // the local human's place in the ranking (the match result reads it)
  int32_t roundlimit = 0;  // rounds of a match; 201 or more: no limit
};

}  // namespace central
