#include "games/maumau/maumau_look.h"

#include <algorithm>
#include <utility>

namespace maumau {

namespace {

void seats(central::TSeatLook& s) {
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
  s.handorder = true;
  // The hand's lower edge stays above the answer row, however many cards it fans.
  s.handlift = -50;
  s.tabledepth = -95;
  s.discardx = -330;
  s.discardz = -400;
}

void cards(central::TCardLook& c) {
  // The wish card lies on the table stack: its mirror image stays faint.
  c.mirrorcap = [](const central::TMirrorCard& card, float alpha) {
    return card.stack == 12 ? std::min(alpha, 0.3f) : alpha;
  };
  c.dimtalonon14 = true;
  c.tablebothsides = true;
  c.handspotsbyrules = true;
}

void plates(central::TPlateLook& p) {
  // The pointer finds a plate only close to it at a table of more than four seats.
  p.grid.crowdradius = 45;
  // Seat 1's turn marker stands right of the hand, clear of the row of buttons below it (the
  // four suits of a wish) and left of the two sort buttons at the window's right edge; its
  // plate moves down while seat 2's hand lies open.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{620.0f, 150.0f} : std::pair{0.0f, 0.0f}; };
  p.ownplatedrop = 0.79f;
  // The talon's corners add no faces to its shadow.
  p.taloncorners = false;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace maumau
