#pragma once
// Schnapsen's registration. Its rules are not part of this build; its record holds the slots
// through which the core reads Schnapsen's block.
#include "core/gamehooks.h"

namespace schnapsen {

// Fills the slots of a record of Schnapsen that read its block: Sechsundsechzig running under Schnapsen's id
// and the Bummerl of seats 1 and 2.
void recordslots(central::TGameHooks& h);
// Fills those slots in Schnapsen's registered record (the list of games calls it).
void registergame();

}  // namespace schnapsen
