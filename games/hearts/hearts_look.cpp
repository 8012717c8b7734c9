#include "games/hearts/hearts_look.h"

#include <utility>

#include "core/central.h"
#include "games/hearts/hearts.h"
#include "games/hearts/heartsblock.h"

namespace hearts {

namespace {

void seatlook(central::TSeatLook& s) {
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
    // The card being played, 1..4.
    const int number = central::cgblock<central::THeartsBlock>().tricknumber;
    return number > 1 ? number - 1 : 0;
  };
  s.mirrorsidepiles = true;
  s.handorder = true;
  s.hiddenfaces = central::THiddenFaces::passing;
  s.handlift = 35;
  s.tabledepth = -95;
}

void cardlook(central::TCardLook& c) {
  c.tableshadows = true;
  c.seatsweepextra = 6;
  c.motionseatextra = 6;
  c.arc = central::TFlightArc::sweep;
  // The cards marked for passing stand out of the hand.
  c.peek = [](const central::TCardOnTable& card) {
    central::TCardNudge n;
    if (card.stack == 1 && !card.moving && !card.backside && marked(card.index)) n.y = -30;
    return n;
  };
  c.tablecardslift = true;
}

void platelook(central::TPlateLook& p) {
  // Seat 1's badge sits at the right of its hand, clear of the cards, and its plate moves down while seat 2's hand lies open; the
  // seats lie back, the side plates turned.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{612.0f, 160.0f} : std::pair{0.0f, 0.0f}; };
  p.ownplatedrop = 0.79f;
  p.seatraise = 180;
  p.sideplatesturn = true;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seatlook, cardlook, platelook); }

}  // namespace hearts
