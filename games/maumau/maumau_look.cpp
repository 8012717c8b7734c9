#include "games/maumau/maumau_look.h"

namespace maumau {

namespace {

void seats(central::TSeatLook& s) {
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
  s.handorder = true;
  s.handlift = 35;
  s.tabledepth = -95;
  s.discardx = -330;
  s.discardz = -400;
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

}  // namespace maumau
