#include "games/blackjack/blackjack_look.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/glu.h"
#include "games/blackjack/blackjack.h"

namespace blackjack {

namespace {

float cardscale() { return central::cg().gs.cardscale > 0 ? central::cg().gs.cardscale : 1.0f; }

bool dealing(const central::TCardOnTable& card) { return card.moving && card.flight; }

}  // namespace

central::TCardNudge peeknudge(const central::TCardOnTable& card) {
  central::TCardNudge n;
  const int np = players();
  // The card's seat and place, whether it is hidden, and how far into its flight it is.
  int seat = 0, j = card.index;
  bool hidden = false, flying = false;
  float base = 0;
  if (card.stack >= 1 && card.stack <= np && dealing(card) && card.tostack == shoe) {
    seat = card.stack;
    hidden = !cardfaceup(seat, card.index);
    base = 1 - card.progress;
    flying = true;
  } else if (card.stack == shoe && dealing(card) && std::abs(card.tostack) >= 1 && std::abs(card.tostack) <= np) {
    seat = std::abs(card.tostack);
    j = card.toindex;
    hidden = !cardfaceup(seat, card.toindex);
    base = card.progress;
    flying = true;
  } else if (card.stack >= 1 && card.stack <= np && !card.moving && !cardfaceup(card.stack, card.index)) {
    seat = card.stack;
    hidden = true;
  }
  if (seat == 0 || !hidden) return n;
  // The human's own face-down cards always lift towards him; another seat's while the
  // pointer rests on its cards, as long as the seats play (or one is settled, or it is the
  // bank's); the bank's stop once every seat has played.
  const central::TGameState& g = central::cg().gs;
  const bool seatsplay = g.substep < 10 || block().stage == stSettle;
  float h = 0;
  if (seat == 1)
    h = flying ? base : 1;
  else if (flying)
    h = seatsplay || seat == block().dealer ? base * card.seathover : 0;
  else
    h = g.phase == phPlay && seatsplay ? card.seathover : 0;
  const float c = cardscale();
  h *= c;
  if (seat == block().dealer && allplayersdone()) h = 0;
  if (h <= 0) return n;
  if (seat == 1) {
    n.y = 110 * h;
    n.z = (155 - 40 * (1 - c)) * h;
    n.turn1 = (-38.5f - 40 * (1 - c)) * h;
    n.bend = (flying ? -13.0f : -12.0f) * h;
    return n;
  }
  // Another seat's card tilts away from the human, towards that seat.
  const float fj = static_cast<float>(j);
  if (smallgame()) {
    n.y = (-150 + 30 * fj * (1 + 3 * (1 - c))) * h;
    n.z = -63 * h;
    n.turn1 = 28 * h;
    n.bend = -9.6f * h;
  } else {
    n.y = -205 * (1 - (1 - h) * (1 - h)) * c * c;
    n.z = -(63 + 30 * (1 - c)) * h;
    n.turn1 = (24 + 30 * (1 - c)) * h;
    n.bend = (flying ? -10.9f : -10.3f) * h;
  }
  n.z += 50 * h * (1 - c) * (0.02f * fj + 0.8f);
  n.y -= 50 * h * (1.05f - c) * (6 - fj);
  return n;
}

void handlabel(const central::TCardOnTable& card, std::vector<central::TCardLabel>& labels) {
  const int seat = card.stack, np = players();
  if (seat < 1 || seat > np || card.moving) return;
  const central::TGameState& g = central::cg().gs;
  if (g.tutorial && g.phase == central::kPhaseLesson) return;
  // Only on the side that is seen.
  if (cardfaceup(seat, card.index) == card.backside) return;
  const typen::TSpieler& hand = glu::stacks()[seat];
  const int last = hand.anz;
  if (last < 1) return;
  const bool atlast = card.index == last && (cardfaceup(seat, 2) || (seat == 1 && last > 2));
  const int lastorsecond = std::max(last, 2);
  const bool atfirst = seat == 1 && !atlast && card.index == 1 && cardfaceup(1, 1) && last >= 2 &&
                       !cardfaceup(1, lastorsecond) && !hand.slot[2].motion.active;
  if (!atlast && !atfirst) return;
  const float s = cardscale() * 0.5f + 0.5f, c = cardscale();
  central::TCardLabel l;
  const float x = 0.25f * 178 * s;
  if (atfirst) {
    // The human's first card while his second lies closed: the value stands at the left of
    // his hand, clear of the peeking card and inside the window's lower edge.
    l.steps.push_back({false, -1.0f * 178 * s, 0.77f * 290 * s, 200, 0});
  } else if (seat == block().dealer) {
    l.steps.push_back({false, x, 0.1f * 290 * s, 0, 0});
  } else if (seat == 1) {
    // The human's hand reaches below the window's lower edge: his value stands beside the
    // last card's upper half, off his cards and above the answer buttons.
    l.steps.push_back({false, 1.0f * 178 * s, 0.75f * 290 * s, 0, 0});
  } else {
    l.steps.push_back({false, x, 0.5f * 290 * s, 0, 0});
    const float a = seatangle(seat) - 95 + 180;
    l.steps.push_back({false, 0, 0, 0.02f * 639, 0});
    l.steps.push_back({true, 0, 0, 1, a});
    l.steps.push_back({false, -0.8f * a, 0, 0, 0});
    l.steps.push_back({false, 0, 0.7f * a - 320, 0, 0});
  }
  if (seat == 1 && card.backside) {
    l.steps.push_back({false, 0.04f * 639, -0.02f * 639, -0.04f * 639, 0});
    l.steps.push_back({true, 1, 0, 0, 30});
    l.steps.push_back({false, 0, -0.1f * (1 - c) * 639, 0, 0});
  }
  l.text = "!" + (hasblackjack(seat) ? central::linktext("f_blackjack_blackjack") : std::to_string(seatpoints(seat)));
  labels.push_back(l);
}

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
  // The seats' cards lie flat on the felt: an open card shows its face to every seat.
  c.faceshown = [](int stack, int index) { return cardfaceup(stack, index); };
  c.peek = peeknudge;
  c.seatpeek = true;
  c.labels = handlabel;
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
  p.arcplates = true;
  p.seatnames = false;
  p.fullstripsbelow = 10;
  p.chips = true;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() { return central::maketablelook(seats, cards, plates); }

}  // namespace blackjack
