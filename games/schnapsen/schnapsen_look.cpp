#include "games/schnapsen/schnapsen_look.h"

#include <algorithm>

namespace schnapsen {

namespace {

void seats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.trickkeepsheight = true;
  s.trickspots = central::TTrickSpots::four;
  s.ownfan = 0.7f;
}

void cards(central::TCardLook& c) {
  c.mirrorcap = [](const central::TMirrorCard& card, float alpha) {
    return card.stack == 11 ? std::min(alpha, 0.3f) : alpha;
  };
  c.mirrortalontop = true;
  c.seatsweepextra = 6;
  c.otherhandlift = 26.0f;
}

void plates(central::TPlateLook& p) {
  // Seat 1's plate lies further toward the player.
  p.ownplate = {0.08f, 0.73f, 0.3f};
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace schnapsen
