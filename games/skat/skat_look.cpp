#include "games/skat/skat_look.h"

#include <limits>
#include <utility>

#include "core/central.h"
#include "games/skat/skat_cards.h"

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
  // The open trick as the block holds it now: the card library's pointer to it is set anew
  // only when the rules next follow, and a loaded game's block lies elsewhere.
  s.trickcount = [] { return int(block().stichfolge.anz); };
  s.dimfade = 4;
  s.handorder = true;
  s.topopenkeepsorder = true;
  s.handlift = 35;
  s.tabledepth = -95;
}

void cards(central::TCardLook& c) {
  c.deepdim = true;
  c.evenlylittrick = true;
  c.trickmirror = true;
  c.openhandsturned = true;
  c.turnedtalonpictures = false;
  c.plainmirrortotalon = true;
  c.plaintalonshuffle = true;
  c.thinhandshadows = false;
  c.mirroredflighttotable = true;
  c.tableshadows = true;
  c.arc = central::TFlightArc::secondtall;
  c.talonpresses = true;
}

void plates(central::TPlateLook& p) {
  // The pointer finds the plates two rows higher, seat 3's two columns left; from above the
  // seats' points spread apart.
  p.grid.rowshift = 1;
  p.grid.seat3shift = -2;
  p.grid.topspread = 2;
  // Three seats: the plates lie a little higher, flat from above and larger from the side.
  p.ownplate = {0.08f, 0.75f, -0.1f};
  p.otherplate = {0.08f, 0.72f, -0.1f};
  p.top = central::TPlateTop::flat;
  p.sideplategrow = 1.15f;
  // Seat 1's badge stands at the right of its hand, clear of the cards.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{600.0f, 158.0f} : std::pair{0.0f, 0.0f}; };
  p.seatraise = 180;
  // Every card keeps its strips across.
  p.fullstripsbelow = std::numeric_limits<int>::max();
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace skat
