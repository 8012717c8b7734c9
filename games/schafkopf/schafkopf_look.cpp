#include "games/schafkopf/schafkopf_look.h"

#include "games/trickrules/fourseatlook_cards.h"

namespace schafkopf {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  trickrules::fourseatcards(c);
  // The Bavarian cards are a little narrower and taller.
  c.widthscale = 0.98f;
  c.heightscale = 1.02f;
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

}  // namespace schafkopf
