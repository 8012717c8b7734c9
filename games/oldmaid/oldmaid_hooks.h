#pragma once
// Old Maid's registration: the game's one record.
#include "core/gamehooks.h"

namespace oldmaid {

// Fills the slots of a record of Old Maid that read its block: the player's choice of the seat to draw from.
void recordslots(central::TGameHooks& h);
// Fills what Old Maid's record says of the game: its name, traits, menu rows, looks and
// display, and the block slots (the core tests' records take them from here too).
void recordtraits(central::TGameHooks& h);
// Fills Old Maid's registered record (the list of games calls it): the traits, the rules,
// the computer player, the result hooks, the table view's questions, the option page and the
// block in saved games.
void registergame();

}  // namespace oldmaid
