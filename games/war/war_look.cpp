#include "games/war/war_look.h"

#include "core/cardpositions.h"
#include "games/war/war.h"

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

void drawpileplace(typen::TSpieler& stack, bool, float) {
  const bool own = stack.place == 1;
  // Where the deck lies, turned as the deck is; the pile's cards at a slant to the table's edge.
  const float place[6] = {own ? 240.0f : 410.0f, 274.0f, own ? -240.0f : -1640.0f, -80.0f, -6.0f, 45.0f};
  for (int k = 0; k < 6; ++k) stack.restplace[k] = place[k];
  for (int i = 1; i <= typen::maxslots; ++i) {
    typen::TCardPlace& p = stack.slot[i].pos;
    p.x = p.y = 0;
    p.z = cardpositions::cardspacing(i);
    p.turnx = 180;
    p.turny = 0;
    p.turnz = float((i * 7) % 5) - 2;  // a little untidy
    p.flip = 0;
    for (float& d : p.draw) d = 0;  // no bend
  }
}

bool seatonesees(int stack, int) { return stack == battlepile(1) || stack == battlepile(2); }

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace war
