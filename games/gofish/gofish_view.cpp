// What the table view asks of Go Fish: the stock aside and the seats' book piles.
#include "core/glu.h"
#include "games/gofish/gofish.h"

namespace gofish {

// The stock lies to the right and further back, turned; each seat's book pile lies between
// the seat's place and the stock.
void layouttable() {
  float* r = glu::stacks()[stock].restplace;
  r[0] += 570;
  r[2] -= 440;
  r[5] = 60;
  glu::seatpiles(bookstack(1), stock);
}

}  // namespace gofish
