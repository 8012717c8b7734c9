#pragma once
// Rommé's registration. Its rules are not part of this build; its record holds the slots
// through which the core reads Rommé's block.
#include "core/gamehooks.h"

namespace romme {

// Fills the slots of a record of Rommé that read its block: Gin Rummy running under Rommé's id, the
// penalty points, the cards Gin Rummy lays beside the melds and the joker rule.
void recordslots(central::TGameHooks& h);
// Fills those slots in Rommé's registered record (the list of games calls it).
void registergame();

}  // namespace romme
