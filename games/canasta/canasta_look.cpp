#include "games/canasta/canasta_look.h"

#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/outside.h"
#include "core/world.h"
#include "games/canasta/canasta.h"

namespace canasta {

namespace {

bool sideview() { return central::options().issideview(); }

// The talon's count, from ten cards down, on the back of its top card; while the top card
// flies off, the card below it carries the count.
void taloncount(const central::TCardOnTable& card, std::vector<central::TCardLabel>& labels) {
  if (card.stack != stock || !card.backside || card.flight || card.index > 10) return;
  const typen::TSpieler& talon = glu::stacks()[stock];
  const typen::TCardSlot& top = talon.slot[std::max(1, talon.anz)];
  const bool topflies = top.motion.active && top.motion.kind != 1;
  const bool counts = card.index == talon.anz ? !topflies : card.index == talon.anz - 1 && !card.moving && topflies;
  if (!counts) return;
  central::TCardLabel l;
  l.text = std::to_string(card.index);
  l.scale = 1 / 1.05f;
  if (sideview())
    l.steps = {{false, 0, 150, 55, 0}, {true, 1, 0, 0, -37}, {true, 0, 0, 1, -180}, {false, -210, -130, -10, 0}};
  else
    l.steps = {{true, 1, 0, 0, -10}, {true, 0, 0, 1, -180}, {false, -210, -230, 30, 0}};
  labels.push_back(l);
}

// The hand is being played: neither dealt nor over.
bool inplay() {
  const central::TGameState& g = central::cg().gs;
  return g.phase == central::kPhasePlay && g.substep != 9 && g.substep != 10;
}

void seats(central::TSeatLook& s) {
  s.meldpiles = true;
  s.meldtalonx = -8;
  s.meldtalonz = 10;
  s.meldtalonturn = 28;
  s.meldtalonthree = 1.45f;
  // The wide melds of Canasta begin where the discard pile would lie: it lies nearer.
  s.meldpilex = 30;
  s.meldpilez = 110;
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
  c.labels = taloncount;
  c.meldeffects = true;
  c.meldarcstart = 0.1f;
  c.meldwildarc = true;
  c.meldsinplay = inplay;
  c.thinclosedmelds = true;
  c.closedmeldmirror = true;
  // The selected cards stand out of the hand.
  c.peek = [](const central::TCardOnTable& card) {
    central::TCardNudge n;
    if (card.stack == 1 && !card.moving && !card.backside && raised(card.index)) n.y = -34;
    return n;
  };
}

void plates(central::TPlateLook& p) {
  // The pointer finds the plates a row above the common points; from above by the seats'
  // places around the oval table.
  p.grid.rowshift = -1;
  p.grid.topsideleft = 3;
  p.grid.topsideright = 61;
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
