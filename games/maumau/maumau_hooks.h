#pragma once
// Mau Mau's registration. Its rules are not part of this build; its record holds the slots
// through which the core reads Mau Mau's block.
#include "core/gamehooks.h"

namespace maumau {

// Fills the slots of a record of Mau Mau that read its block: the wished suit.
void recordslots(central::TGameHooks& h);
// Fills those slots in Mau Mau's registered record (the list of games calls it).
void registergame();

}  // namespace maumau
