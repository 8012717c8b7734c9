#pragma once
// Blackjack's registration: its one record, and the record of 17 und 4 running under it.
#include "core/gamehooks.h"

namespace blackjack {

// Fills the slots of a record of Blackjack that read its block: the bank's seat, the packs in
// the shoe, the least bet and 17 und 4 running under Blackjack's id.
void recordslots(central::TGameHooks& h);
// The traits, look and menu rows of Blackjack's record.
void recordtraits(central::TGameHooks& h);
// The record of 17 und 4, the variant that runs under Blackjack's id.
central::TGameHooks variantrecord();
// Fills Blackjack's and 17 und 4's registered records (the list of games calls it).
void registergame();

}  // namespace blackjack
