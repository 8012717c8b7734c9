#pragma once
// How the table of Rommé and Gin Rummy looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace romme {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace romme
