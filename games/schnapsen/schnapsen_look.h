#pragma once
// How the table of Schnapsen and Sechsundsechzig looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"

namespace schnapsen {

std::shared_ptr<const central::TTableLook> tablelook();
// The trump card's place on the whole table (the record's own stacks): face up across the
// table in front of the talon's dealing place, where the talon comes to lie on it in play.
void layouttable();
// The talon's cards face down one above the other over the cloth, above the trump card (at
// the cloth's own height, or turned face up, a card of the talon is lost in the table).
void stacktalon();

}  // namespace schnapsen
