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

// The hands spread wider the fewer the seats, and lie a little further left; the others'
// hands turn toward the table's middle by the seat count.
void handfan(typen::TSpieler& hand, bool open, float n) {
  (void)open;
  (void)n;
  const int seats = players();
  const float f = seats == 2 ? 2.0f : seats == 3 ? 1.5f : seats == 4 ? 0.8f : 0.0f;
  const int count = hand.anz < typen::maxslots ? hand.anz : typen::maxslots;
  if (count > 1) {
    for (int i = 1; i <= count; ++i) {
      typen::TCardPlace& p = hand.slot[i].pos;
      p.x *= f * 0.7f + 1;
      p.z *= f * 0.5f + 1;
      p.turny *= f * 0.5f + 1;
      p.turnz *= f * 0.5f + 1;
    }
  }
  float* r = hand.restplace;
  r[0] -= 50;
  if (count > 1 && (seats == 3 || seats == 4)) r[4] = r[4] * 0.8f + 46;
  if (count > 1 && (seats == 5 || seats == 6)) r[4] = r[4] * 0.9f + 23;
}

}  // namespace oldmaid
