#include "games/blackjack/blackjack_look.h"

namespace blackjack {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  (void)c;
}

void plates(central::TPlateLook& p) {
  // The table lies aside for the dealer's arc, the plates with it.
  p.plateaside = {-0.03f, -0.25f, -0.15f};
  p.ownplate = {0.08f, 0.65f, 0.15f};
  p.otherplate = {0.08f, 0.55f, 0.12f};
  p.tableframe = {-0.08f, 0.12f, 0};
  p.roundtable = {0.06f, 0, 0};
  p.wavetable = {-0.25f, 0.2f, 0};
  p.ovaltable = {0.07f, 0, 0};
  // No badges and no seat names; the hands keep their strips across.
  p.badges = false;
  p.seatnames = false;
  p.fullstripsbelow = 10;
  p.chips = true;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() {
  auto look = std::make_shared<central::TTableLook>();
  seats(look->seats);
  cards(look->cards);
  plates(look->plates);
  return look;
}

}  // namespace blackjack
