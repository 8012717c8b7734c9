#include "games/schwimmen/schwimmen_look.h"

#include <cstdlib>
#include <utility>

namespace schwimmen {

namespace {

void seats(central::TSeatLook& s) {
  s.talon.z = 80;
  s.asidefixed = true;
  s.asidex = -160;
  s.asidez = -550;
  s.tablespread = central::TTableSpread::rowoffour;
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
  // The hand's lower edge stays above the answer row, however many cards it fans.
  s.handlift = -40;
}

void cards(central::TCardLook& c) {
  // Only the first, fourth and fifth card down on the swap pile clack.
  c.landsound = [](int src, int dst, int dstindex) {
    if (std::abs(src) == 15 || dst == 15) return dstindex == 1 || dstindex == 4 || dstindex == 5;
    return true;
  };
  c.swapsweeps = true;
}

void plates(central::TPlateLook& p) {
  // The pointer finds a plate only close to it at a table of more than four seats.
  p.grid.crowdradius = 45;
  // Seat 1's plate moves down while seat 2's hand lies open.
  p.ownplatedrop = 0.79f;
  // Seat 1's turn marker stands right of the hand, off the answer buttons below it.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{700.0f, 150.0f} : std::pair{0.0f, 0.0f}; };
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace schwimmen
