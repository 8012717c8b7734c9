#pragma once
// How the table of Schafkopf looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace schafkopf {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace schafkopf
