#include "games/maumau/maumau_look.h"

#include <utility>

namespace maumau {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  (void)c;
}

void plates(central::TPlateLook& p) {
  // Seat 1's badge sits aside and its plate moves down while seat 2's hand lies open.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{12.0f, 10.0f} : std::pair{0.0f, 0.0f}; };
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

}  // namespace maumau
