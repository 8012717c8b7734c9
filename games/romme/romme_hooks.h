#pragma once
// Rommé's registration. Its turn is not part of this build; its record holds the slots
// through which the core reads Rommé's block and asks its meld rules.
#include "core/gamehooks.h"

namespace romme {

// Fills the slots of a record of Rommé that read its block: Gin Rummy running under Rommé's id, the
// penalty points, the cards Gin Rummy lays beside the melds and the joker rule.
void recordslots(central::TGameHooks& h);
// Rommé's traits, menu rows and looks, with the slots above.
void recordtraits(central::TGameHooks& h);
// Gin Rummy's record: a variant running under Rommé's id with the flag in Rommé's block.
central::TGameHooks variantrecord();
// Fills the meld table's rule questions: a meld, the points of cards, laying off on the
// others' melds and keeping a card to discard.
void ruleslots(central::TGameHooks& h);
// Fills those slots in Rommé's registered record (the list of games calls it).
void registergame();

}  // namespace romme
