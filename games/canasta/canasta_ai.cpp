// A first, plain computer player of Canasta: it draws from the stock, lays out and off what
// the meld planner finds when that reaches the first meld's minimum, and discards its
// cheapest card that is not wild.
#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "games/canasta/canasta.h"

namespace canasta {

namespace {

using central::cg;

// Melds and lay-offs one turn may try before it closes.
constexpr int triesperturn = 20;

THand selectionof(const central::TCanastaPlanEntry& e) {
  THand sel;
  for (int i = 1; i <= e.cards.anz; ++i) sel.k[i] = e.cards.k[i];
  sel.anz = e.cards.anz;
  return sel;
}

// Posts the first entry of the plan that the rules will take; false when there is none.
bool postmeld(int seat) {
  TPlan plan;
  maxpointsplan(seat, plan);
  central::TCanastaBlock& b = block();
  if (firstmelddue(seat) && b.turnpoints + plan.total < b.minpoints) return false;
  const int held = glu::stacks()[seat].anz;
  for (int e = 1; e <= plan.count; ++e) {
    const THand sel = selectionof(plan.entry[e]);
    if (sel.anz == 0 || held - sel.anz < 1) continue;
    const int target = plan.entry[e].target;
    if (target == 0) {
      if (!canmeld(sel, seat)) continue;
      cg().postmove(central::mtselection, 0, 0, &sel, false);
      cg().postmove(central::mtbutton, 0, ansmeld, nullptr, false);
      return true;
    }
    const THand meld = meldcards(target);
    if (meld.anz == 0) continue;
    THand newh;
    central::k12().calegenanhand(sel, target, newh);
    if (newh.anz == 0 || !isvalidmeld(newh)) continue;
    cg().postmove(central::mtselection, 0, 0, &sel, false);
    cg().postmove(central::mtpick, table, meld.k[meld.anz].tag, nullptr, false);
    return true;
  }
  return false;
}

int cheapestcard(int seat) {
  const typen::TSpieler& h = glu::stacks()[seat];
  int best = 1, bestvalue = 1 << 20;
  for (int i = 1; i <= h.anz; ++i) {
    const TCard c = h.slot[i].card;
    const int value = iswildcard(c) ? 10000 : cardpoints(c);
    if (value < bestvalue) {
      best = i;
      bestvalue = value;
    }
  }
  return best;
}

}  // namespace

void aiturn() {
  central::TGameState& g = cg().gs;
  central::TCanastaBlock& b = block();
  const int seat = g.akspieler;
  switch (g.situation) {
    case 81:
      cg().postmove(central::mtpick, stock, glu::stacks()[stock].anz, nullptr, false);
      return;
    case 82:
      if (b.planstep < triesperturn) {
        ++b.planstep;
        if (postmeld(seat)) return;
      }
      b.planstep = triesperturn;
      if (central::buttonoffered(ansfinished)) {
        THand none;
        cg().postmove(central::mtselection, 0, 0, &none, false);
        cg().postmove(central::mtbutton, 0, ansfinished, nullptr, false);
      } else {
        cg().postmove(central::mtbutton, 0, ansrestart, nullptr, false);
      }
      return;
    case 80:
      cg().postmove(central::mtcard, seat, cheapestcard(seat), nullptr, false);
      return;
    default:
      return;
  }
}

}  // namespace canasta
