#pragma once
// The byte image of the Rommé block in a saved game.
#include "core/gamestate.h"
#include "platform/sys/binio.h"

namespace romme {

void writeblock(sys::ByteWriter& w, const central::TGameState& g);
// False, with the game state untouched, when a field lies outside its range.
bool readblock(const sys::ByteReader& r, central::TGameState& g);

}  // namespace romme
