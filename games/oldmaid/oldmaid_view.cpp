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

// Each seat's pair pile lies between its place and the stock: seat 1's to the left of its
// hand, the others' pulled toward the centre; its cards lie as the stock's do, each seat's a
// little lower than the one before.
void layouttable() {
  const typen::TSpieler& centre = glu::stacks()[stock];
  const int n = players();
  for (int seat = 1; seat <= n; ++seat) {
    const typen::TSpieler& hand = glu::stacks()[seat];
    typen::TSpieler& pile = glu::stacks()[pairpile(seat)];
    for (int k = 0; k < 6; ++k) pile.restplace[k] = centre.restplace[k];
    if (seat == 1) {
      pile.restplace[0] = hand.restplace[0] - 420;
      pile.restplace[2] = hand.restplace[2] + 200;
    } else {
      pile.restplace[0] = hand.restplace[0] + (centre.restplace[0] - hand.restplace[0]) * 0.06f;
      pile.restplace[2] = hand.restplace[2] + (centre.restplace[2] - hand.restplace[2]) * 0.10f;
    }
    pile.restplace[1] = centre.restplace[1] + 70;
    for (int k = 0; k < 6; ++k) pile.curplace[k] = pile.restplace[k];
    const float height = 130.0f - 70.0f * float(seat - 1) / float(n);
    for (int i = 1; i <= 52; ++i) {
      glu::copycardpos(centre.slot[i], pile.slot[i]);
      pile.slot[i].pos.z = height;
    }
  }
}

}  // namespace oldmaid
