#pragma once
// Schnapsen's registration: the record of Schnapsen and the record of Sechsundsechzig, its
// variant, which runs under Schnapsen's id with the block's flag set.
#include "core/gamehooks.h"

namespace schnapsen {

// Fills the slots of a record of Schnapsen that read its block: Sechsundsechzig running under
// Schnapsen's id and the Bummerl of seats 1 and 2.
void recordslots(central::TGameHooks& h);
// The traits, menu rows, look and block slots of Schnapsen's record, without its rules.
void recordtraits(central::TGameHooks& h);
// The record of Sechsundsechzig.
central::TGameHooks variantrecord();
// Registers both records and the block's image in saved games (the list of games calls it).
void registergame();

}  // namespace schnapsen
