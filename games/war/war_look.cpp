#include "games/war/war_look.h"

namespace war {

namespace {

void seats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.firstwonpile = 15;
  s.tablespread = central::TTableSpread::rowofthree;
  s.draworder = central::TDrawOrder::sidepileslast;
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

}  // namespace war
