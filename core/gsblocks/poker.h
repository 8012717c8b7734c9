#pragma once
// The Poker block of the game state (gs.poker); the Poker rules fill it.
namespace central {

struct TPokerBlock {};

}  // namespace central
