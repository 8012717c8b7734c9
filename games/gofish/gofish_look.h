#pragma once
// How the table of Go Fish looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace gofish {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace gofish
