#include "games/trickrules/fourseatlook_plates.h"

#include <utility>

namespace trickrules {

void fourseatplates(central::TPlateLook& p) {
  // The plates turn across the table for the side seats from above and grow in the side view;
  // a plate text starting with "7" takes seat 1's frame.
  p.top = central::TPlateTop::crossed;
  p.sideplategrow = 1.15f;
  p.sevenplate = true;
  // A hidden plate of the seat to move shows the waiting mark after a short wait.
  p.hiddenplatewait = true;
  // The badges form a row that shows even without a main picture; seat 1's stands at the
  // right of its hand, level with the lower half of the cards.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{540.0f, -214.0f} : std::pair{0.0f, 4.0f}; };
  p.badgesalways = true;
  p.badgerow = true;
  // The four seats' frames lie further back, the side plates turn toward the centre.
  p.seatraise = 180;
  p.fourseatframes = true;
  p.sideplatesturn = true;
}

}  // namespace trickrules
