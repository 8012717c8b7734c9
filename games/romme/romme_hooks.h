#pragma once
// Rommé's registration: its record with its traits, its block slots, its meld rules, its
// turn and its match, and Gin Rummy's record as its variant. It brings no computer player yet.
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
// Registers Rommé's and Gin Rummy's records (the list of games calls it).
void registergame();

}  // namespace romme
