#pragma once
// How the table of Blackjack and 17 und 4 looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace blackjack {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace blackjack
