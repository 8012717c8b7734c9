#include "games/doppelkopf/doppelkopf_look.h"

#include "games/trickrules/fourseatlook_cards.h"

namespace doppelkopf {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  trickrules::fourseatcards(c);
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

}  // namespace doppelkopf
