#pragma once
// Schwimmen's registration: the game's traits, its rules, its computer player, its result
// hooks and its block in saved games.
#include "core/gamehooks.h"

namespace schwimmen {

// Fills the slots of a record of Schwimmen that read its block: the place a card took in the row.
void recordslots(central::TGameHooks& h);
// Fills what Schwimmen's record says of the game: its name, seats, traits, menu rows, looks
// and display and the block slots (the core tests' records take them from here too).
void recordtraits(central::TGameHooks& h);
// Fills Schwimmen's registered record (the list of games calls it): the traits, the rules,
// the computer player, the result hooks and the saved block.
void registergame();

}  // namespace schwimmen
