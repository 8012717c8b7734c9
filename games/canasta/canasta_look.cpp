#include "games/canasta/canasta_look.h"

namespace canasta {

namespace {

void seats(central::TSeatLook& s) {
  s.meldpiles = true;
  s.meldtalonx = -8;
  s.meldtalonz = 10;
  s.meldtalonturn = 28;
  s.discardtwoscross = true;
  s.meldarc = true;
  s.meldarcscale = 0.9f;
  s.meldarcshift = -0.08f;
  s.meldopenshift = 0.06f;
  s.meldwidescale = 1.15f;
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
  s.topseats = central::TTopSeats::fixed;
  s.tutorial = central::TTutorialTable::widepiles;
  s.openhand = central::TOpenHand::wide;
  s.fanshape = central::TFanShape::longhand;
  s.topfan = central::TOtherFan::flat;
  s.sidefan = central::TOtherFan::flat;
  s.flatfanalways = true;
  s.handorder = true;
  s.handlift = 48;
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

}  // namespace canasta
