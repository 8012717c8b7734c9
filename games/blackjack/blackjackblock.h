#pragma once
// The Blackjack block: the game's record in the game state's block region, reached through
// central::gameblock<TBlackjackBlock>(gs). The Blackjack rules fill it.
#include <cstdint>

namespace central {

struct TBlackjackBlock {
  int32_t packs = 0;                // packs in the shoe, 1..3
  uint8_t siebzehnundvier = 0;      // the game runs as 17 und 4 (32-card packs)
  int32_t dealer = 0;               // the dealer's seat
  int32_t minbet = 0;               // the minimum bet
};

}  // namespace central
