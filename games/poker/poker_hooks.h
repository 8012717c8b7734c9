#pragma once
// Poker's registration. Its rules are not part of this build; its record holds the slots
// through which the core reads Poker's block.
#include "core/gamehooks.h"

namespace poker {

// Fills the slots of a record of Poker that read its block: the big blind as the least bet, and the
// match line's note of the raised blinds.
void recordslots(central::TGameHooks& h);
// Fills those slots in Poker's registered record (the list of games calls it).
void registergame();

}  // namespace poker
