#include "games/blackjack/blackjack_look.h"

#include <algorithm>
#include <cstdlib>

namespace blackjack {

namespace {

void seats(central::TSeatLook& s) {
  s.keepsstacks = true;
  s.farstacks = false;
  s.talon.x = 70;   // the shoe of three packs lies further back
  s.talon.z = 190;
  s.talon.c = -30;
  s.wonpiles = true;
  s.tablescale = 1.12f;
  s.widescale = 1.12f;
  s.flagscale = 1.04f;
  s.seatarcshift = -0.12f;
  s.fanshands = false;
  s.trickkeepsheight = true;
  s.draworder = central::TDrawOrder::seatslast;
}

void cards(central::TCardLook& c) {
  // The felt mirrors little: the human's hand hardly at all, the dealer's stack 13 (and a
  // card on its way there) a little less than the rest.
  c.mirrorcap = [](const central::TMirrorCard& card, float alpha) {
    alpha = std::min(alpha, 0.4f);
    if (card.stack == 1) alpha = std::min(alpha, 0.08f);
    if (card.stack == 13 || (card.stack == 11 && card.moving && card.tostack == 13)) alpha *= 0.7f;
    return alpha;
  };
  c.turnedstack = 13;
  c.plainreturnflight = false;
  c.seatsweepextra = 6;
  c.idleturn = false;
  // The dealer's cards and the cards dealt into the hands' later places land silently.
  c.landsound = [](int src, int dst, int dstindex) {
    return !(std::abs(src) == 13 || dst == 13 || (dst == 11 && dstindex != 1 && dstindex != 3));
  };
  c.arc = central::TFlightArc::low;
}

void plates(central::TPlateLook& p) {
  // The table lies aside for the dealer's arc, the plates with it.
  p.plateaside = {-0.03f, -0.25f, -0.15f};
  p.ownplate = {0.08f, 0.65f, 0.15f};
  p.otherplate = {0.08f, 0.55f, 0.12f};
  p.tableframe = {-0.08f, 0.12f, 0};
  p.roundtable = {0.06f, 0, 0};
  p.wavetable = {-0.25f, 0.2f, 0};
  p.ovaltable = {0.07f, 0, 0};
  // No badges and no seat names; the hands keep their strips across.
  p.badges = false;
  p.seatnames = false;
  p.fullstripsbelow = 10;
  p.chips = true;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace blackjack
