#pragma once
// Skat's registration: the game's traits, its card rules, the deck builder, the table view's
// rule questions and the rules step. The scoring and the computer player are not part of
// this build yet, so the record is not complete and Skat does not play.
#include "core/gamehooks.h"

namespace skat {

// Fills the slots of a record of Skat that read its block: the game type that chooses the trumps.
void recordslots(central::TGameHooks& h);
// Fills what Skat's record says of the game: its name, traits, menu rows, looks and display,
// the result rows and the block slots (the core tests' records take them from here too).
void recordtraits(central::TGameHooks& h);
// Fills Skat's registered record (the list of games calls it): the traits, the deck builder,
// the table view's rule questions, the rules step and the option page.
void registergame();

}  // namespace skat
