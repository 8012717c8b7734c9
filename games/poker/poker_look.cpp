#include "games/poker/poker_look.h"

namespace poker {

namespace {

void seats(central::TSeatLook& s) {
  s.talonbeside = true;
  s.tablespread = central::TTableSpread::rowoffive;
  s.meldarc = true;
  s.meldarcscale = 0.895f;
  s.meldarcshift = -0.025f;
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
  s.fanshape = central::TFanShape::tight;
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

}  // namespace poker
