#include "games/doppelkopf/doppelkopf_look.h"

#include <utility>

#include "core/central.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/trickrules/fourseatlook_cards.h"
#include "games/trickrules/fourseatlook_plates.h"
#include "games/trickrules/fourseatlook_seats.h"

namespace doppelkopf {

namespace {

// How much higher seat 1's badge row stands, in 1/639.
constexpr float kOwnRowRaise = 150;

void seats(central::TSeatLook& s) {
  trickrules::fourseatseats(s);
  s.trickcount = [] { return trickrules::cardsbefore(table::block().tricknumber); };
  s.hiddenfaces = central::THiddenFaces::exchange;
}

void cards(central::TCardLook& c) {
  trickrules::fourseatcards(c);
}

void plates(central::TPlateLook& p) {
  trickrules::fourseatplates(p);
  // From above the pointer finds the plates by the seats' places around the table.
  p.grid.topsideleft = 7;
  p.grid.topsideright = 57;
  p.sevenscale = 0.9f;
  p.narrowsideshift = true;
  p.ownbadgeraise = 4;
  // Seat 1's row stands higher than in the other four-seat games: the announcement marks (Re
  // and Kontra) take the column beside the lower half of the hand.
  p.badgelift = [four = p.badgelift](int seat, int players) {
    std::pair<float, float> lift = four(seat, players);
    if (seat == 1) lift.second += kOwnRowRaise;
    return lift;
  };
  // The German faces ("Deutsch", the third style) have a narrower margin.
  p.facecrop = [](int style, float& lo, float& hi) {
    if (style != 3) return false;
    lo = 0.04f;
    hi = 0.95f;
    return true;
  };
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace doppelkopf
