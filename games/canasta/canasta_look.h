#pragma once
// How the table of Canasta looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace canasta {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace canasta
