#pragma once
// Old Maid's registration. Its rules are not part of this build; its record holds the slots
// through which the core reads Old Maid's block.
#include "core/gamehooks.h"

namespace oldmaid {

// Fills the slots of a record of Old Maid that read its block: the player's choice of the seat to draw from.
void recordslots(central::TGameHooks& h);
// Fills those slots in Old Maid's registered record (the list of games calls it).
void registergame();

}  // namespace oldmaid
