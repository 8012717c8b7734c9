#pragma once
// The Skat block in saved games.
#include <cstddef>

#include "core/gamestate.h"
#include "platform/sys/binio.h"

namespace skat {

// The longest special-game queue a saved game keeps (the queue never grows past it).
constexpr size_t queuecap = 250;

void writeblock(sys::ByteWriter& w, const central::TGameState& g);
// False when the block is damaged: then nothing changes.
bool readblock(const sys::ByteReader& r, central::TGameState& g);

}  // namespace skat
