#include "games/romme/romme_look.h"

namespace romme {

namespace {

void seats(central::TSeatLook& s) {
  s.meldpiles = true;
  s.meldarc = true;
  s.meldarcscale = 0.85f;
  s.meldarcshift = -0.06f;
  s.meldopenshift = 0.1f;
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
  s.topfan = central::TOtherFan::flat;
  s.sidefan = central::TOtherFan::flat;
  s.dimlayoff = true;
  s.handorder = true;
  s.handlift = 38;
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

}  // namespace romme
