#include "games/schafkopf/schafkopf_look.h"

#include "core/central.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/trickrules/fourseatlook_cards.h"
#include "games/trickrules/fourseatlook_plates.h"
#include "games/trickrules/fourseatlook_seats.h"

namespace schafkopf {

namespace {

void seats(central::TSeatLook& s) {
  trickrules::fourseatseats(s);
  s.trickcount = [] { return int(table::block().trick.anz); };
}

void cards(central::TCardLook& c) {
  trickrules::fourseatcards(c);
  // The Bavarian cards are a little narrower and taller.
  c.widthscale = 0.98f;
  c.heightscale = 1.02f;
}

void plates(central::TPlateLook& p) {
  trickrules::fourseatplates(p);
  // From above the pointer finds the plates by the seats' places around the table.
  p.grid.topsideleft = 7;
  p.grid.topsideright = 57;
  p.sevenshift = {-70, -40, 0};
  p.sevenscale = 1.05f;
  p.ownrowshrinks = true;
  p.ownbadgeraise = 10;
  p.badgecolumngap = 5;
  // The face styles' pictures: the second has a wide margin, the third a narrow one.
  p.facecrop = [](int style, float& lo, float& hi) {
    if (style == 2) {
      lo = 0.105f;
      hi = 0.895f;
    } else if (style == 3) {
      lo = 0.04f;
      hi = 0.95f;
    } else {
      return false;
    }
    return true;
  };
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace schafkopf
