#pragma once
// War's registration: its one record.
#include "core/gamehooks.h"

namespace war {

// The traits, look and menu rows of War's record.
void recordtraits(central::TGameHooks& h);
// Fills War's registered record (the list of games calls it).
void registergame();

}  // namespace war
