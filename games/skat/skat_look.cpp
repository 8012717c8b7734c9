#include "games/skat/skat_look.h"

namespace skat {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  c.deepdim = true;
  c.evenlylittrick = true;
  c.trickmirror = true;
  c.openhandsturned = true;
  c.turnedtalonpictures = false;
  c.plainmirrortotalon = true;
  c.plaintalonshuffle = true;
  c.thinhandshadows = false;
  c.mirroredflighttotable = true;
  c.tableshadows = true;
  c.arc = central::TFlightArc::secondtall;
  c.talonpresses = true;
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

}  // namespace skat
