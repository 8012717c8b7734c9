#include "games/schnapsen/schnapsen_look.h"

namespace schnapsen {

namespace {

void seats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.trickkeepsheight = true;
  s.trickspots = central::TTrickSpots::four;
  s.ownfan = 0.7f;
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

}  // namespace schnapsen
