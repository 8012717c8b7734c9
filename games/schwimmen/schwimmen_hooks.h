#pragma once
// Schwimmen's registration. Its rules are not part of this build; its record holds the slots
// through which the core reads Schwimmen's block.
#include "core/gamehooks.h"

namespace schwimmen {

// Fills the slots of a record of Schwimmen that read its block: the place a card took in the row.
void recordslots(central::TGameHooks& h);
// Fills those slots in Schwimmen's registered record (the list of games calls it).
void registergame();

}  // namespace schwimmen
