#include "games/poker/poker_look.h"

namespace poker {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  c.shade = central::TCardShade::felt;
  c.idleturn = false;
  c.tossdrop = true;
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
