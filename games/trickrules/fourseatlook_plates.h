#pragma once
// The plates of the four-seat trick games' table (Schafkopf, Doppelkopf): what both games'
// looks fill alike (core/tablelook_plates.h).
#include "core/tablelook_plates.h"

namespace trickrules {

// The plates, badges and seat frames both games share.
void fourseatplates(central::TPlateLook& p);

}  // namespace trickrules
