#pragma once
// How the four-seat trick games with a trump order of their own (Schafkopf, Doppelkopf) draw
// and fly their cards alike (core/tablelook_cards.h).
#include "core/tablelook_cards.h"

namespace trickrules {

// Fills what both games' cards share: the trick in the table's middle lit and mirrored, the
// won piles drawn with the seats, the last trick's stacks and the low arc onto the table.
void fourseatcards(central::TCardLook& c);

}  // namespace trickrules
