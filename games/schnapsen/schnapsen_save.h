#pragma once
// The Schnapsen block in saved games: its byte image, written and read field by field.
#include "core/gamestate.h"
#include "platform/sys/binio.h"

namespace schnapsen {

void writeblock(sys::ByteWriter& w, const central::TGameState& g);
// False, and nothing changed, when a field lies outside its range.
bool readblock(const sys::ByteReader& r, central::TGameState& g);

}  // namespace schnapsen
