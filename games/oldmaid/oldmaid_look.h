#pragma once
// How the table of Old Maid looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace oldmaid {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace oldmaid
