#pragma once
// The Mau Mau block of the game state (gs.maumau); the Mau Mau rules fill it.
namespace central {

struct TMaumauBlock {};

}  // namespace central
