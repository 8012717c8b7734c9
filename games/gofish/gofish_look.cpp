#include "games/gofish/gofish_look.h"

namespace gofish {

namespace {

void seats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.firstwonpile = 15;
  s.tablespread = central::TTableSpread::rowofthree;
  s.handorder = true;
  s.handlift = 30;
  s.talondepth = -15;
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

}  // namespace gofish
