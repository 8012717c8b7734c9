#pragma once
// How the table of Schwimmen looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace schwimmen {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace schwimmen
