#include "games/oldmaid/oldmaid_look.h"

namespace oldmaid {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  (void)c;
}

void plates(central::TPlateLook& p) {
  // The player picks from the other seats' hands.
  p.pickfromseats = true;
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
