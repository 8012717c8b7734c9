// The local player's selection: hand cards raised and lowered by clicks while the meld
// question is open, handed to the rules as the selection move whenever it changes, and the
// meld question's buttons kept to what the selection allows.
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/menukit.h"
#include "core/skat_1.h"
#include "framework/korvex.h"
#include "games/canasta/canasta.h"

namespace canasta {

namespace {

using central::cg;

// The meld question is open for the local player.
bool meldquestion() {
  const central::TGameState& g = cg().gs;
  return g.phase == central::kPhasePlay && g.substep == 3 && g.akspieler == 1 && g.situation == ansmeld &&
         g.selectmode != 0 && cg().seat[1].kind == 0;
}

bool holdsslot(const THand& sel, int slot) {
  for (int i = 1; i <= sel.anz; ++i)
    if (sel.k[i].tag == slot) return true;
  return false;
}

// A button of the open menu by its answer, enabled or not.
void enablebutton(int answer, bool on) {
  korvex::TKVXApplication* app = central::links().app;
  const int32_t d = central::panelids().ingamedialog;
  if (!app || d <= 0 || !app->diags.valid(d) || !cg().gs.menuopen) return;
  const int k = central::menukit::valueindex(answer);
  if (k == 0) return;
  const int e = central::menubuttonelement(cg().gs.btncount, k);
  if (e > 0 && app->haselement(d, e)) app->setenabled(d, e, on ? 1 : 0);
}

}  // namespace

THand getselection() {
  THand out;
  const typen::TSpieler& hand = glu::stacks()[1];
  const THand& sel = cg().gs.bl.selhand;
  for (int i = 1; i <= sel.anz; ++i) {
    const int t = sel.k[i].tag;
    if (t < 1 || t > hand.anz || holdsslot(out, t)) continue;
    const typen::TCardSlot& slot = hand.slot[t];
    // A card on its way (a queued flight) is not raised.
    const bool resting = !slot.motion.active || slot.motion.mode != 3;
    if (!resting || !slot.card.sameas(sel.k[i])) continue;
    TCard c = slot.card;
    c.tag = uint16_t(t);
    skat_1::handaddk(out, c);
  }
  return out;
}

bool raised(int slot) {
  if (!meldquestion()) return false;
  return holdsslot(getselection(), slot);
}

bool buttonenabled(int answer) {
  if (!meldquestion()) return true;
  if (answer == ansmeld) {
    const THand sel = getselection();
    return sel.anz > 0 && canmeld(sel, 1);
  }
  if (answer == ansrestart) return block().historycount > 0;
  return true;
}

void selectionbuttons() {
  if (!meldquestion()) return;
  enablebutton(ansmeld, buttonenabled(ansmeld));
  enablebutton(ansrestart, buttonenabled(ansrestart));
}

void updateselection() {
  if (cg().gs.akspieler != 1 || cg().seat[1].kind != 0) return;
  THand sel = getselection();
  cg().postmove(central::mtselection, 0, 0, &sel, false);
  selectionbuttons();
}

bool selectclick(int index) {
  if (!meldquestion()) return false;
  const typen::TSpieler& hand = glu::stacks()[1];
  if (index < 1 || index > hand.anz) return true;
  cg().gs.bl.selhand = skat_1::toggleslot(getselection(), hand, index);
  updateselection();
  return true;
}

}  // namespace canasta
