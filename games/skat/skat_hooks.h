#pragma once
// Skat's registration. Its rules are not part of this build; its record holds the slots
// through which the core reads Skat's block.
#include "core/gamehooks.h"

namespace skat {

// Fills the slots of a record of Skat that read its block: the game type that chooses the trumps.
void recordslots(central::TGameHooks& h);
// Fills those slots in Skat's registered record (the list of games calls it).
void registergame();

}  // namespace skat
