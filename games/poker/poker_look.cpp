#include "games/poker/poker_look.h"

#include <utility>

#include "games/chips/pokerchips.h"

namespace poker {

namespace {

void seats(central::TSeatLook& s) {
  s.talonbeside = true;
  s.tablespread = central::TTableSpread::rowoffive;
  s.meldarc = true;
  s.meldarcscale = 0.895f;
  s.meldarcshift = -0.025f;
  s.seatturnk = 0.91f;
  s.seatturnadd = 16.65f;
  s.fanshape = central::TFanShape::tight;
}

void cards(central::TCardLook& c) {
  c.shade = central::TCardShade::felt;
  c.idleturn = false;
  c.tossdrop = true;
  // At the showdown the best hand of the seat whose plate the pointer is on rises and rocks.
  c.lift = [](const central::TCardOnTable& card) { return pokerchips::cardhoverheight(card.stack, card.index); };
}

void plates(central::TPlateLook& p) {
  // The far seats' plates lie below their upright cards, a plate of one line larger; seat 1's
  // stands at the left of its hole cards, below the board. A status with a bracket splits in
  // two lines, which keep below the open cards while the label names the seat's hand at the
  // showdown.
  p.ownplate = {-0.65f, 0.19f, 0.15f};
  p.otherplate = {0.08f, 0.15f, 0.12f};
  p.otherplategrow = 1.4f;
  p.openplatelift = 0.4f;
  p.showdownraise = -0.15f;
  p.bracketlines = true;
  p.badgelift = [](int seat, int) { return std::pair{0.0f, seat == 1 ? 32.0f : 33.0f}; };
  p.steeptexts = true;
  p.chips = true;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace poker
