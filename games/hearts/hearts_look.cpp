#include "games/hearts/hearts_look.h"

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

}  // namespace hearts
