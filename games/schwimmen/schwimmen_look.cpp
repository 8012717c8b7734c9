#include "games/schwimmen/schwimmen_look.h"

namespace schwimmen {

namespace {

void seats(central::TSeatLook& s) {
  s.talon.z = 80;
  s.asidefixed = true;
  s.asidex = -160;
  s.asidez = -550;
  s.tablespread = central::TTableSpread::rowoffour;
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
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

}  // namespace schwimmen
