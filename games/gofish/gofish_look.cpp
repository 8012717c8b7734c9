#include "games/gofish/gofish_look.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "games/gofish/gofish.h"

namespace gofish {

namespace {

// The number of books a seat collected stands over its book pile: at the top card of seat 1's
// pile, at the first card of the others'.
void booklabel(const central::TCardOnTable& card, std::vector<central::TCardLabel>& labels) {
  const int seat = card.stack - bookstack(1) + 1;
  if (card.moving || seat < 1 || seat > players()) return;
  const typen::TSpieler& pile = glu::stacks()[card.stack];
  if (pile.anz < 1 || card.index != (seat == 1 ? pile.anz : 1)) return;
  central::TCardLabel l;
  l.text = std::to_string(bookcount(seat));
  l.kind = seat;
  l.overcards = true;
  labels.push_back(l);
}

// The local player's cards of the rank in question stand out of the hand: the rank chosen
// to ask for, and the rank another seat asks the player to hand over.
bool askedcard(const central::TCardOnTable& card) {
  const central::TGofishBlock& b = block();
  const central::TGameState& g = central::cg().gs;
  if (card.stack != 1 || card.moving || card.backside || b.askedrank == 0 || !b.answerdue || g.akspieler != 1) return false;
  if (b.question != qAsk && b.question != qGive && b.question != qGiveMany) return false;
  const typen::TSpieler& hand = glu::stacks()[1];
  return card.index >= 1 && card.index <= hand.anz && hand.slot[card.index].card.rank == b.askedrank;
}

void seats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.firstwonpile = 15;
  s.tablespread = central::TTableSpread::rowofthree;
  s.handorder = true;
  // The hand's lower edge stays above the answer row, however many cards it fans.
  s.handlift = -60;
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
  c.labels = booklabel;
  c.peek = [](const central::TCardOnTable& card) {
    central::TCardNudge n;
    if (askedcard(card)) n.y = -30;
    return n;
  };
}

void plates(central::TPlateLook& p) {
  // Seat 1's turn marker stands right of the hand, off the answer buttons below it.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{700.0f, 150.0f} : std::pair{0.0f, 0.0f}; };
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace gofish
