#pragma once
// The seats and stacks of the four-seat trick table that Schafkopf and Doppelkopf share.
#include "core/tablelook.h"

namespace trickrules {

// Fills what both games' tables share: the seats' spots per view, the won-trick piles, the
// trick before the seats and the hands laid open at the end.
void fourseatseats(central::TSeatLook& s);

// The cards of the open trick so far from the trick count (the number 1..4 of the card being
// played, 5 once the trick is full): the cards before it.
int cardsbefore(int tricknumber);

}  // namespace trickrules
