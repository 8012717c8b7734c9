#pragma once
// How the table of Mau Mau looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace maumau {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace maumau
