#include "games/schnapsen/schnapsen_look.h"

#include <algorithm>

#include "core/glu.h"
#include "games/schnapsen/schnapsen.h"

namespace schnapsen {

namespace {

// The talon's depth on the table.
constexpr float talondepth = -350;

void seats(central::TSeatLook& s) {
  s.wonpiles = true;
  s.trickkeepsheight = true;
  s.trickspots = central::TTrickSpots::four;
  s.ownfan = 0.7f;
  // The talon lies left of the trump card and further back, where its cards slide in play.
  s.talon = {-100, 0, -400};
  // The two cards of a trick lie side by side without a random turn: the lead on the left.
  s.trickplace = [](int, float& x, float&, float& turn) {
    x = glu::stacks()[tablepile].anz == 0 ? -40.0f : 40.0f;
    turn = 0;
  };
}

// The label over a trick pile's top card: its points (with the marriages).
void pilelabel(const central::TCardOnTable& card, std::vector<central::TCardLabel>& labels) {
  if ((card.stack != pile(1) && card.stack != pile(2)) || card.moving) return;
  if (card.index != glu::stacks()[card.stack].anz) return;
  central::TCardLabel l;
  l.text = stacklabel(card.stack);
  l.overcards = true;
  labels.push_back(l);
}

void cards(central::TCardLook& c) {
  c.mirrorcap = [](const central::TMirrorCard& card, float alpha) {
    return card.stack == 11 ? std::min(alpha, 0.3f) : alpha;
  };
  c.mirrortalontop = true;
  c.seatsweepextra = 6;
  c.otherhandlift = 26.0f;
  // Seat 2's announced marriage shows both cards; a closed talon shows the trump card on it.
  c.faceshown = [](int stack, int index) {
    if (stack == 2) return marriagecardshown(stack, index);
    return stack == talon && block().closed && index == glu::stacks()[talon].anz;
  };
  // The shown cards turn toward the player and stand up out of the hand.
  c.peek = [](const central::TCardOnTable& card) {
    central::TCardNudge n;
    if (card.stack == 2 && !card.moving && marriagecardshown(2, card.index)) {
      n.turn1 = 180;
      n.y = -40;
    }
    return n;
  };
  c.labels = pilelabel;
}

void plates(central::TPlateLook& p) {
  // Seat 1's plate lies further toward the player.
  p.ownplate = {0.08f, 0.73f, 0.3f};
  // Seat 1's turn marker stands right of the hand, clear of the buttons below it.
  p.badgelift = [](int seat, int) { return seat == 1 ? std::pair{620.0f, 150.0f} : std::pair{0.0f, 0.0f}; };
}

}  // namespace

void stacktalon() {
  typen::TSpieler& pack = glu::stacks()[talon];
  // The trump card laid open on a closed talon keeps its turn.
  const int open = block().closed ? pack.anz : 0;
  for (int i = 1; i <= typen::maxslots; ++i) {
    pack.slot[i].pos.z = float(i) + 1;
    if (i != open) pack.slot[i].pos.turnx = 180;
  }
}

void layouttable() {
  // The talon lies left of the trump, level with the table's front cards (further back its
  // cards were lost in the table); the trump card lies in the talon's frame where the talon's
  // cards come to lie once play starts, turned across them and below them: in the deal it
  // lies beside the talon, in play under it with both ends in view.
  typen::TSpieler& pack = glu::stacks()[talon];
  pack.restplace[2] = talondepth;
  stacktalon();
  typen::TSpieler& trump = glu::stacks()[trumpstack];
  for (int k = 0; k < 6; ++k) trump.restplace[k] = pack.restplace[k];
  for (int i = 1; i <= typen::maxslots; ++i) {
    typen::TCardPlace& p = trump.slot[i].pos;
    p.x = talonplayx;
    p.y = talonplayy;
    p.z = 1;
    p.turnx = p.turny = 0;
    p.turnz = 90;
    p.flip = 0;
    for (float& d : p.draw) d = 0;
  }
}

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace schnapsen
