#include "games/war/war_look.h"

namespace war {

namespace {

void seats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.firstwonpile = 15;
  s.tablespread = central::TTableSpread::rowofthree;
  s.draworder = central::TDrawOrder::sidepileslast;
}

void cards(central::TCardLook& c) {
  c.farstack = 3;
  c.tableshadows = true;
  c.seatsweepextra = 14;
  c.shufflespread = 320.0f;
  c.landingcountsdown = true;
  c.rocklengthwise = true;
  c.motionseatextra = 6;
  c.motionpileextra = 14;
  c.arc = central::TFlightArc::plateau;
  c.outbackhop = true;
}

void plates(central::TPlateLook& p) {
  // Two seats facing each other; far stacks are plain sheets.
  p.duelplates = true;
  p.seat2shift = 380;
  p.farstack = 3;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace war
