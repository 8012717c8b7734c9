/*
 * Sets the seat, hand, pile and trick layout both four-seat games share, and turns a trick count
 * into the number of cards already played. The settings are plain assignments that overwrite what
 * the look held in those fields, so a game's own differing values have to be set after the call.
 */
#include "games/trickrules/fourseatlook_seats.h"

namespace trickrules {

void fourseatseats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.closedsidepiles = true;
  s.sidetabledeep = true;
  s.toptalonx = 280;
  s.toptalonz = -120;
  s.endhandsopen = true;
  s.seatarcscale = 0.9f;
  s.seatarcnarrow = true;
  s.seatarcshift = -0.05f;
  s.seatsturned = true;
  s.seatnudge = central::TSeatNudge::four;
  s.seatturnk = 0.82f;
  s.seatturnadd = 33.3f;
  s.topseats = central::TTopSeats::fixedfour;
  s.tutorial = central::TTutorialTable::fourseats;
  s.openhand = central::TOpenHand::four;
  s.fanwideown = 1.1f;
  s.fanwideothers = 1.4f;
  s.smallcardfanlift = true;
  s.topfan = central::TOtherFan::stacked;
  s.sidefan = central::TOtherFan::narrow;
  s.trickjitter = 4;
  s.trickkeepsheight = true;
  s.trickspots = central::TTrickSpots::fourinset;
  s.trickflat = true;
  s.trickrise = 140;
  s.tricksizescaled = true;
  s.dimfade = 4;
  s.mirrorsidepiles = true;
  s.handorder = true;
}

// The first card has none before it and a full trick, number 5, has 4; a number of 0 or below also
// gives 0.
int cardsbefore(int tricknumber) { return tricknumber > 1 ? tricknumber - 1 : 0; }

}  // namespace trickrules
