// What the table view asks of Old Maid: the open hands at the end and the pair piles.
#include "core/central.h"
#include "core/glu.h"
#include "games/oldmaid/oldmaid.h"

namespace oldmaid {

// After the game the computer seats that still hold cards show them.
bool showhandopen(int stack) {
  const central::TGameState& g = central::cg().gs;
  return g.phase == 5 && stack >= 2 && stack <= players() && glu::stacks()[stack].anz > 0;
}

// Each seat's pair pile lies between its place and the stock.
void layouttable() { glu::seatpiles(pairpile(1), stock); }

}  // namespace oldmaid
