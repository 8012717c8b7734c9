#pragma once
// The Schnapsen block of the game state (gs.schnapsen); the Schnapsen rules fill it.
namespace central {

struct TSchnapsenBlock {};

}  // namespace central
