#include "games/oldmaid/oldmaid_look.h"

namespace oldmaid {

namespace {

void seats(central::TSeatLook& s) {
  s.tablespread = central::TTableSpread::rowofthree;
  s.fewseatswide = true;
  s.handorder = true;
  s.handlift = 30;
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

}  // namespace oldmaid
