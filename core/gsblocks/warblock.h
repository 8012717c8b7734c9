#pragma once
// The War block of the game state (gs.war); the War rules fill it.
namespace central {

struct TWarBlock {};

}  // namespace central
