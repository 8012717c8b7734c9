#include "games/canasta/canasta_look.h"

namespace canasta {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  c.shade = central::TCardShade::soft;
  c.handundimmed = true;
  c.sidetablemirrorlengthwise = true;
  c.sidemelds = true;
  c.meldtable = [] { return true; };
  // A long hand rocks less.
  c.handrock = [](int count) { return count >= 30 ? 0.6f : 1.0f; };
  c.arc = central::TFlightArc::meld;
  c.keyboardspots = false;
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

}  // namespace canasta
