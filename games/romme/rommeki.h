#pragma once
// Rommé's computer side: what it searches in a hand for the rules.
#include "core/typen.h"

namespace rommeki {

// Gin Rummy: the cards of the seat's hand (without hand slot `index` when it is 1 or more)
// that no set of melds laid out of it can take, chosen so that their points are the fewest.
typen::THand mindeadwood(int seat, int index);
// The same for a card set: the fewest points any choice of disjoint melds of it leaves.
typen::THand mindeadwoodof(const typen::THand& hand);

}  // namespace rommeki
