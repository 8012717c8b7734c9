#pragma once
// How the table of Skat looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace skat {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace skat
