#pragma once
// How the game core, the table view and the main window reach the Jass rules: the game's
// record, and the image of its block in saved games.
#include "core/gamehooks.h"
#include "core/gamestate.h"
#include "platform/sys/binio.h"

namespace jass {

// The traits every Jass record has (the test programs' stand-in takes them too).
void recordtraits(central::TGameHooks& h);
// The slots through which the core reads the block: the points that win the match.
void recordslots(central::TGameHooks& h);
void registergame();

// The block in a saved game; a block with any value out of its range is refused whole.
void writeblock(sys::ByteWriter& w, const central::TGameState& g);
bool readblock(const sys::ByteReader& r, central::TGameState& g);

}  // namespace jass
