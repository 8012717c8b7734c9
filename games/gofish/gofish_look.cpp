#include "games/gofish/gofish_look.h"

#include <algorithm>

namespace gofish {

namespace {

void seats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.firstwonpile = 15;
  s.tablespread = central::TTableSpread::rowofthree;
  s.handorder = true;
  s.handlift = 30;
  s.talondepth = -15;
}

void cards(central::TCardLook& c) {
  c.mirrorcap = [](const central::TMirrorCard& card, float alpha) {
    return card.stack == 12 || (card.moving && card.tostack == 12) ? std::min(alpha, 0.08f) : alpha;
  };
  c.turnedtalonpictures = false;
  c.tableshadows = true;
  c.tablemirrorfaces = true;
  c.seatsweepextra = 14;
}

void plates(central::TPlateLook& p) {
  (void)p;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace gofish
