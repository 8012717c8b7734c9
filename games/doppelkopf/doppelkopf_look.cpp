#include "games/doppelkopf/doppelkopf_look.h"

#include "core/central.h"
#include "games/trickrules/fourseatlook_seats.h"

namespace doppelkopf {

namespace {

void seats(central::TSeatLook& s) {
  trickrules::fourseatseats(s);
  s.trickcount = [] { return trickrules::cardsbefore(central::cg.gs.doppelkopf.tricknumber); };
  s.hiddenfaces = central::THiddenFaces::exchange;
}

void cards(central::TCardLook& c) {
  (void)c;
}

void plates(central::TPlateLook& p) {
  (void)p;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() {
  auto look = std::make_shared<central::TTableLook>();
  seats(look->seats);
  cards(look->cards);
  plates(look->plates);
  return look;
}

}  // namespace doppelkopf
