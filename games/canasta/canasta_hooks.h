#pragma once
// Canasta's registration. Its rules are not part of this build; its record holds the slots
// through which the core reads Canasta's block.
#include "core/gamehooks.h"

namespace canasta {

// Fills the slots of a record of Canasta that read its block: the seats' teams.
void recordslots(central::TGameHooks& h);
// Fills those slots in Canasta's registered record (the list of games calls it).
void registergame();

}  // namespace canasta
