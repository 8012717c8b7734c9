#pragma once
// How a game's table looks and moves: the numbers and small hooks the table view asks of the
// running game instead of telling the games apart itself. A game fills its description once
// (games/<game>/<game>_look.cpp) and its record carries it (TGameHooks::table); the table
// view reads it through tablelook(). Every field's default is what a game that says nothing
// gets: the table's common layout.
#include <memory>

#include "core/tablelook_cards.h"
#include "core/tablelook_plates.h"
#include "core/tablelook_seats.h"

namespace central {

struct TTableLook {
  // Seats, stacks and piles: where they lie and how they turn per view.
  TSeatLook seats;
  // Cards: how they are drawn, laid out and flown between stacks.
  TCardLook cards;
  // Name plates, badges, frames, table styles, picking and the frame's passes.
  TPlateLook plates;
};

// The running game's description (the record's), or the common one while the game brings
// none.
const TTableLook& tablelook();

// A game's description, filled by its three parts' functions.
std::shared_ptr<const TTableLook> maketablelook(void (*seats)(TSeatLook&), void (*cards)(TCardLook&),
                                                void (*plates)(TPlateLook&));

}  // namespace central
