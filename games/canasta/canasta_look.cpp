#include "games/canasta/canasta_look.h"

#include <utility>

namespace canasta {

namespace {

void seats(central::TSeatLook& s) {
  s.meldpiles = true;
  s.meldtalonx = -8;
  s.meldtalonz = 10;
  s.meldtalonturn = 28;
  s.discardtwoscross = true;
  s.meldarc = true;
  s.meldarcscale = 0.9f;
  s.meldarcshift = -0.08f;
  s.meldopenshift = 0.06f;
  s.meldwidescale = 1.15f;
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
  s.topseats = central::TTopSeats::fixed;
  s.tutorial = central::TTutorialTable::widepiles;
  s.openhand = central::TOpenHand::wide;
  s.fanshape = central::TFanShape::longhand;
  s.topfan = central::TOtherFan::flat;
  s.sidefan = central::TOtherFan::flat;
  s.flatfanalways = true;
  s.handorder = true;
  s.handlift = 48;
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
  // The plates lie lower, around the oval table from above; the badge is small and high.
  p.ownplate = {0.08f, 0.65f, 0.1f};
  p.otherplate = {0.08f, 0.55f, 0.1f};
  p.top = central::TPlateTop::ring;
  p.sideplategrow = 1.15f;
  p.openplatelift = 0.4f;
  p.badgelift = [](int, int) { return std::pair{0.0f, 58.0f}; };
  p.smallbadge = true;
  p.seatsbyorder = true;
  p.ovalgrow = 1.05f;
  // The melds: picked front first, drawn short in the side view.
  p.meldpicking = true;
  p.sidemeldlayer = true;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace canasta
