#pragma once
// The Blackjack block of the game state (gs.blackjack); the Blackjack rules fill it.
#include <cstdint>

namespace central {

struct TBlackjackBlock {
  int32_t packs = 0;                // packs in the shoe, 1..3
  uint8_t siebzehnundvier = 0;      // the game runs as 17 und 4 (32-card packs)
  int32_t dealer = 0;               // the dealer's seat
  int32_t minbet = 0;               // the minimum bet
  int32_t roundlimit = 0;           // rounds of a match; 201 or more: no limit (Poker reads it too)
};

}  // namespace central
