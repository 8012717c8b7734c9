#include "games/oldmaid/oldmaid_look.h"

#include <algorithm>
#include <utility>

#include "core/central.h"
#include "games/oldmaid/oldmaid.h"
#include "games/oldmaid/oldmaidblock.h"

namespace oldmaid {

namespace {

// The local player is asked to draw a card.
bool drawing() {
  const central::TOldmaidBlock& b = central::cgblock<central::TOldmaidBlock>();
  return central::cg().gs.akspieler == 1 && b.question == qDraw && b.answerdue != 0;
}

void seats(central::TSeatLook& s) {
  s.tablespread = central::TTableSpread::rowofthree;
  s.fewseatswide = true;
  s.handorder = true;
  // The hand's lower edge stays above the answer row, however many cards it fans.
  s.handlift = -20;
}

void cards(central::TCardLook& c) {
  c.mirrorcap = [](const central::TMirrorCard& card, float alpha) {
    return card.stack == 12 || (card.moving && card.tostack == 12) ? std::min(alpha, 0.08f) : alpha;
  };
  c.tableshadows = true;
  c.tablemirrorfaces = true;
  c.seatsweepextra = 14;
  // While the human draws, the hands it may draw from are picked: the seat before, or with
  // the free choice every other seat that holds cards.
  c.pickotherhands = drawing;
  c.pickablehand = [](int seat) {
    return seat != 1 && (central::cgblock<central::TOldmaidBlock>().seatchoice != 0 || seat == nextwithcards());
  };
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
  // Seat 1's turn marker stands right of the hand, off the answer buttons below it.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{700.0f, 150.0f} : std::pair{0.0f, 0.0f}; };
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace oldmaid
