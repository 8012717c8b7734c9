#include "games/hearts/hearts_look.h"

#include "core/central.h"

namespace hearts {

namespace {

void seats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.closedsidepiles = true;
  s.topsidepilesz = 220;
  s.seatarcscale = 0.9f;
  s.seatsturned = true;
  s.seatnudge = central::TSeatNudge::four;
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
  s.topfan = central::TOtherFan::flat;
  s.sidefan = central::TOtherFan::flat;
  s.trickkeepsheight = true;
  s.trickspots = central::TTrickSpots::four;
  s.trickspread = 1.15f;
  s.trickturn = 0.6f;
  s.trickflat = true;
  s.trickrise = 140;
  s.tricksizescaled = true;
  s.trickcount = [] {
    const int number = central::cg.gs.hearts.tricknumber;  // the card being played, 1..4
    return number > 1 ? number - 1 : 0;
  };
  s.mirrorsidepiles = true;
  s.handorder = true;
  s.hiddenfaces = central::THiddenFaces::passing;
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

}  // namespace hearts
