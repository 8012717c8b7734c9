// What the table view asks of Old Maid: the open hands at the end and the pair piles.
#include <algorithm>

#include "core/central.h"
#include "core/glu.h"
#include "games/oldmaid/oldmaid.h"

namespace oldmaid {

// After the game the computer seats that still hold cards show them.
bool showhandopen(int stack) {
  const central::TGameState& g = central::cg().gs;
  return g.phase == central::kPhaseGameOver && stack >= 2 && stack <= players() && glu::stacks()[stack].anz > 0;
}

// A hand fans wider the fewer the seats (the player draws from the others' hands and sees the
// card under the pointer lifted out of a wide fan); the hand moves a little to the left and,
// with three to six seats, turns toward the table's middle.
void handfan(typen::TSpieler& stack, bool, float n) {
  const int players = oldmaid::players();
  const float f = players == 2 ? 2.0f : players == 3 ? 1.5f : players == 4 ? 0.8f : 0.0f;
  const bool fanned = n > 1;
  if (fanned) {
    const int count = std::min(stack.anz, typen::maxslots);
    for (int i = 1; i <= count; ++i) {
      typen::TCardPlace& c = stack.slot[i].pos;
      c.x *= f * 0.7f + 1;
      c.z *= f * 0.5f + 1;
      c.turny *= f * 0.5f + 1;
      c.turnz *= f * 0.5f + 1;
    }
  }
  stack.restplace[0] -= 50;
  if (fanned && (players == 3 || players == 4)) stack.restplace[4] = stack.restplace[4] * 0.8f + 46;
  if (fanned && players >= 5) stack.restplace[4] = stack.restplace[4] * 0.9f + 23;
}

// Each seat's pair pile lies between its place and the stock.
void layouttable() { glu::seatpiles(pairpile(1), stock); }

}  // namespace oldmaid
