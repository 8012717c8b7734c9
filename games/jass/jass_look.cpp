#include "games/jass/jass_look.h"

#include <utility>

namespace jass {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  c.evenlylittrick = true;
  c.seatsweepextra = 6;
}

void plates(central::TPlateLook& p) {
  // The badges show even without a main picture; the seats lie back, the side plates turned.
  p.badgelift = [](int seat, int) { return std::pair{0.0f, seat == 1 ? 6.0f : 4.0f}; };
  p.badgesalways = true;
  p.seatraise = 180;
  p.sideplatesturn = true;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() {
  auto look = std::make_shared<central::TTableLook>();
  seats(look->seats);
  cards(look->cards);
  plates(look->plates);
  return look;
}

}  // namespace jass
