#include "games/skat/skat_look.h"

#include "core/central.h"

namespace skat {

namespace {

void seats(central::TSeatLook& s) {
  s.asidefixed = true;
  s.asidex = 360;
  s.asidez = -360;
  s.threeseatarc = 0.8f;
  s.seatnudge = central::TSeatNudge::three;
  s.tutorial = central::TTutorialTable::threeseats;
  s.openhand = central::TOpenHand::three;
  s.fanwideown = 1.1f;
  s.fanwideothers = 1.4f;
  s.topfan = central::TOtherFan::narrow;
  s.sidefan = central::TOtherFan::narrow;
  s.trickkeepsheight = true;
  s.trickspots = central::TTrickSpots::three;
  s.trickflat = true;
  s.trickrise = 150;
  s.trickcount = [] { return central::skattrick ? int(central::skattrick->anz) : 0; };
  s.dimfade = 4;
  s.handorder = true;
  s.topopenkeepsorder = true;
  s.handlift = 35;
  s.tabledepth = -95;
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

}  // namespace skat
