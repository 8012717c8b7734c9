#pragma once
// How the table of Poker looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace poker {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace poker
