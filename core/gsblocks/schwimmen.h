#pragma once
// The Schwimmen block of the game state (gs.schwimmen); the Schwimmen rules fill it.
namespace central {

struct TSchwimmenBlock {};

}  // namespace central
