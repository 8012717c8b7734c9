#pragma once
// Blackjack's registration. Its rules are not part of this build; its record holds the slots
// through which the core reads Blackjack's block.
#include "core/gamehooks.h"

namespace blackjack {

// Fills the slots of a record of Blackjack that read its block: the bank's seat, the packs in the shoe, the least bet and 17 und 4 running under
// Blackjack's id.
void recordslots(central::TGameHooks& h);
// Fills those slots in Blackjack's registered record (the list of games calls it).
void registergame();

}  // namespace blackjack
