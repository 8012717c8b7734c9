#pragma once
// How the table of Hearts looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace hearts {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace hearts
