#pragma once
// Mau Mau's registration: the record through which the program reaches its rules, its
// computer player, its option hooks and its block.
#include "core/gamehooks.h"

namespace maumau {

// Fills the slots of a record of Mau Mau that read its block: the wished suit.
void recordslots(central::TGameHooks& h);
// The traits, looks and block slots of Mau Mau's record, without its rules.
void recordtraits(central::TGameHooks& h);
// Registers the whole record and the block's image in saved games (the list of games calls it).
void registergame();

}  // namespace maumau
