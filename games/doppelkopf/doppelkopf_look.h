#pragma once
// How the table of Doppelkopf looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace doppelkopf {

std::shared_ptr<const central::TTableLook> tablelook();

}  // namespace doppelkopf
