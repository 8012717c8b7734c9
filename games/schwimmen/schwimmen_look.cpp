#include "games/schwimmen/schwimmen_look.h"

namespace schwimmen {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  (void)c;
}

void plates(central::TPlateLook& p) {
  // Seat 1's plate moves down while seat 2's hand lies open.
  p.ownplatedrop = 0.79f;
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
