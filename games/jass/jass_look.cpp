#include "games/jass/jass_look.h"

#include <utility>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "games/jass/jass.h"
#include "games/jass/jassblock.h"

namespace jass {

namespace {

void seatlook(central::TSeatLook& s) {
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

// Each trick pile's card points, over its top card once it has landed.
void pilelabel(const central::TCardOnTable& card, std::vector<central::TCardLabel>& labels) {
  if (card.stack < trickpile(1) || card.stack > trickpile(seats) || card.moving) return;
  if (card.index != glu::stacks()[card.stack].anz) return;
  central::TCardLabel l;
  l.text = stacklabel(card.stack);
  l.overcards = true;
  labels.push_back(l);
}

void cards(central::TCardLook& c) {
  c.evenlylittrick = true;
  c.seatsweepextra = 6;
  c.labels = pilelabel;
}

void plates(central::TPlateLook& p) {
  // The badges show even without a main picture, seat 1's at the right of its hand, clear of
  // the cards; the seats lie back, the side plates turned.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{600.0f, 156.0f} : std::pair{0.0f, 4.0f}; };
  p.badgesalways = true;
  p.seatraise = 180;
  p.sideplatesturn = true;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seatlook, cards, plates); }

}  // namespace jass
