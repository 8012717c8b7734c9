#include "games/jass/jass_look.h"

#include <utility>

#include "core/central.h"
#include "games/jass/jassblock.h"

namespace jass {

namespace {

void seats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.closedsidepiles = true;
  s.seatarcscale = 0.9f;
  s.seatsturned = true;
  s.seatturnk = 0.82f;
  s.seatturnadd = 33.3f;
  s.trickkeepsheight = true;
  s.trickspots = central::TTrickSpots::four;
  s.trickspread = 1.3f;
  s.trickturn = 0.3f;
  s.trickcount = [] {
    // The card being played, 1..4.
    const int number = central::cgblock<central::TJassBlock>().tricknumber;
    return number > 1 ? number - 1 : 0;
  };
}

void cards(central::TCardLook& c) {
  c.evenlylittrick = true;
  c.seatsweepextra = 6;
}

void plates(central::TPlateLook& p) {
  // The badges show even without a main picture; the seats lie back, the side plates turned.
  p.badgelift = [](int seat, int) { return std::pair{0.0f, seat == 1 ? 6.0f : 4.0f}; };
  p.badgesalways = true;
  p.seatraise = 180;
  p.sideplatesturn = true;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace jass
