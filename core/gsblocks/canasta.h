#pragma once
// The Canasta block of the game state (cg.gs.can); the Canasta rules fill it.
namespace central {

struct TCanastaBlock {};

}  // namespace central
