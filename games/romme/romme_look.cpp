#include "games/romme/romme_look.h"

#include "core/central.h"

namespace romme {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  c.shade = central::TCardShade::soft;
  // Gin Rummy lays its melds on the table stack.
  c.meldtable = [] { return central::cg.gs.romme.ginrummy != 0; };
  c.layoffpace = true;
  c.keyboardspots = false;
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

}  // namespace romme
