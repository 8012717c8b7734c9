#include "games/hearts/hearts_look.h"

#include <utility>

namespace hearts {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  c.tableshadows = true;
  c.seatsweepextra = 6;
  c.motionseatextra = 6;
  c.arc = central::TFlightArc::sweep;
  c.tablecardslift = true;
}

void plates(central::TPlateLook& p) {
  // Seat 1's badge sits aside and its plate moves down while seat 2's hand lies open; the
  // seats lie back, the side plates turned.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{12.0f, 10.0f} : std::pair{0.0f, 0.0f}; };
  p.ownplatedrop = 0.79f;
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

}  // namespace hearts
