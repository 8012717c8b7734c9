#pragma once
// How the table of Jass looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace jass {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace jass
