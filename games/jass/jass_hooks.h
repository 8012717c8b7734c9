#pragma once
// Jass's registration. Its rules are not part of this build; its record holds the slots
// through which the core reads Jass's block.
#include "core/gamehooks.h"

namespace jass {

// Fills the slots of a record of Jass that read its block: the points that win the match.
void recordslots(central::TGameHooks& h);
// Fills those slots in Jass's registered record (the list of games calls it).
void registergame();

}  // namespace jass
