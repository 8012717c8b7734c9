#include "games/oldmaid/oldmaid_look.h"

#include <algorithm>

#include "core/central.h"
#include "games/oldmaid/oldmaidblock.h"

namespace oldmaid {

namespace {

void seats(central::TSeatLook& s) {
  s.tablespread = central::TTableSpread::rowofthree;
  s.fewseatswide = true;
  s.handorder = true;
  s.handlift = 30;
}

void cards(central::TCardLook& c) {
  c.mirrorcap = [](const central::TMirrorCard& card, float alpha) {
    return card.stack == 12 || (card.moving && card.tostack == 12) ? std::min(alpha, 0.08f) : alpha;
  };
  c.tableshadows = true;
  c.tablemirrorfaces = true;
  c.seatsweepextra = 14;
  // While the human draws from a neighbour's hand, the other seats' hands are picked.
  c.pickotherhands = [] { return central::cgblock<central::TOldmaidBlock>().seatchoice != 0; };
  c.returnslayout = true;
  // The fuller the hand, the less a hovered card rocks.
  c.handrock = [](int count) {
    return count < 4 ? 2.0f : count < 6 ? 1.5f : count < 8 ? 1.2f : count < 10 ? 0.9f : 0.6f;
  };
  c.sinkonpickpile = true;
}

void plates(central::TPlateLook& p) {
  // The player picks from the other seats' hands.
  p.pickfromseats = true;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace oldmaid
