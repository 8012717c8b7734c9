#pragma once
// How the table of War looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace war {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace war
