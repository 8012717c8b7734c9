#pragma once
// How the table of War looks and moves (core/tablelook.h).
#include <memory>

#include "core/tablelook.h"
#include "core/typen.h"

namespace war {

std::shared_ptr<const central::TTableLook> tablelook();
// A seat's draw pile lies face down on the table, seat 1's before it and seat 2's across the
// table, as the deck lay (the record's handfan).
void drawpileplace(typen::TSpieler& stack, bool open, float n);
// What seat 1 sees face up: the cards on the battle piles; never a draw or won pile, its own
// included (the record's seatonesees).
bool seatonesees(int stack, int index);

}  // namespace war
