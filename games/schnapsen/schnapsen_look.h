#pragma once
// How the table of Schnapsen and Sechsundsechzig looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace schnapsen {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace schnapsen
