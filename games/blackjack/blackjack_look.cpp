#include "games/blackjack/blackjack_look.h"

namespace blackjack {

namespace {

void seats(central::TSeatLook& s) {
  s.keepsstacks = true;
  s.farstacks = false;
  s.talon.x = 70;   // the shoe of three packs lies further back
  s.talon.z = 190;
  s.talon.c = -30;
  s.wonpiles = true;
  s.tablescale = 1.12f;
  s.widescale = 1.12f;
  s.flagscale = 1.04f;
  s.seatarcshift = -0.12f;
  s.fanshands = false;
  s.trickkeepsheight = true;
  s.draworder = central::TDrawOrder::seatslast;
}

void cards(central::TCardLook& c) {
  (void)c;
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

}  // namespace blackjack
