// The human's side of a Rommé or Gin Rummy turn in the window: the selected hand cards, the
// buttons of the in-game dialog and its hint line, and the Gin Rummy discard cache.
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/k12container.h"
#include "core/menukit.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "framework/korvex.h"
#include "games/romme/romme.h"
#include "games/romme/romme_optionpage.h"
#include "games/romme/romme_view.h"
#include "games/romme/rommeki.h"

namespace romme {

namespace {

korvex::TKVXApplication* panelapp() {
  korvex::TKVXApplication* app = central::links().app;
  const int32_t d = central::panelids().ingamedialog;
  if (!app || d <= 0 || !app->diags.valid(d)) return nullptr;
  return app;
}

// Enables or greys the menu button that answers `value`, when the open menu has one.
void enablebutton(int value, bool on) {
  korvex::TKVXApplication* app = panelapp();
  if (!app) return;
  const int32_t d = central::panelids().ingamedialog;
  const int k = central::menukit::valueindex(value);
  if (k == 0) return;
  const int e = central::menubuttonelement(gs().btncount, k);
  if (e > 0 && app->haselement(d, e)) app->setenabled(d, e, on ? 1 : 0);
}

void hint(const std::string& text) {
  korvex::TKVXApplication* app = panelapp();
  const int32_t d = central::panelids().ingamedialog;
  const int32_t e = central::panelids().info;
  if (!app || e <= 0 || !app->haselement(d, e)) return;
  app->setcaption(d, e, text);
  app->setvisible(d, e, text.empty() ? 0 : 1);
  app->setenabled(d, e, 1);
  // The line's box takes the new text's width: the dialog is laid out again.
  central::form().layoutdialog(d);
}

// Gin Rummy: the points the seat could keep in its hand, and what a knock allows.
std::string ginhint() {
  const TRommeBlock& b = block();
  if (b.knocked && b.knockdiscarded) {
    THand melds;
    central::k12().meldcardsofseat(1, melds);
    return "!" + central::linktext("f_ginrummy_punkte") + ": " + std::to_string(handpoints(melds)) + ",  " +
           central::linktext("f_ginrummy_restpunkte") + ": " + std::to_string(stackpoints(1));
  }
  const int value = deadwood(rommeki::mindeadwood(1, 0), false);
  return "!" + std::to_string(value) + " " + central::linktext("f_ginrummy_restpunktem\xf6glich") + " " +
         central::linktext("f_ginrummy_needed", std::to_string(b.knocklimit));
}

// Rommé: how far the selection reaches toward the first meld's minimum.
std::string minimumhint(const THand& sel, bool fits) {
  const TRommeBlock& b = block();
  if (b.minmeld <= 0 || hasmeld(1)) return {};
  if (!canmeld(sel, 1, false, true))
    return "!" + central::linktext("f_romme_erstemeldung") + std::to_string(b.minmeld) +
           central::pointsword(b.minmeld);
  (void)fits;
  return "!" + std::to_string(handpoints(sel)) + central::linktext("f_dialog_von") + std::to_string(b.minmeld) +
         central::linktext("f_romme_mindestpunktzahl");
}

// The meld or lay-out question is open for the local player.
bool selecting() {
  const central::TGameState& g = gs();
  return g.phase == central::kPhasePlay && g.akspieler == 1 && g.pending == 2 && g.selectmode != 0 &&
         (g.situation == 79 || g.situation == 125) && central::cg().seat[1].kind == 0;
}

}  // namespace

bool selected(int slot) {
  const central::TGameState& g = gs();
  if (g.phase != central::kPhasePlay || g.akspieler != 1 || slot < 1 || slot > glu::stacks()[1].anz) return false;
  const THand& sel = g.bl.selhand;
  for (int i = 1; i <= sel.anz; ++i)
    if (sel.k[i].tag == slot && glu::stacks()[1].slot[slot].card.sameas(sel.k[i])) return true;
  return false;
}

bool selectclick(int index) {
  if (!selecting()) return false;
  const typen::TSpieler& hand = glu::stacks()[1];
  if (index < 1 || index > hand.anz) return true;
  const THand next = skat_1::toggleslot(gs().bl.selhand, hand, index);
  // Handed to the rules as the selection move, so that the other programs see it too.
  central::cg().postmove(central::mtselection, 0, 0, &next, false);
  updateselection();
  return true;
}

bool buttonenabled(int answer) {
  const central::TGameState& g = gs();
  const TRommeBlock& b = block();
  if (g.phase != central::kPhasePlay || g.akspieler != 1 || g.pending != 2 || !g.menuopen) return true;
  const int q = g.situation;
  if (q == 79 || q == 125) {
    const THand sel = getselection();
    const bool meld = sel.anz > 0 && leavesdiscard(handids(1), idsof(1, sel)) && canmeld(sel, 1, false, false);
    if (answer == 79) return meld;
    // The knocker ends its lay-out only within the knock limit.
    const bool over = gin() && !b.knockanswered && deadwood(handof(1), true) > b.knocklimit;
    if (answer == 0) return !meld && !over;
    // The lay-out can be taken back while the seat has melds or cards laid off.
    if (answer == 83 && q == 125) return cantakeback();
    return true;
  }
  if (answer == 71 && gin() && (q == 71 || q == 70)) return canknock();
  return true;
}

void updateselection() {
  central::TGameState& g = gs();
  TRommeBlock& b = block();
  if (g.phase != central::kPhasePlay || g.akspieler != 1 || g.pending != 2 || !g.menuopen) return;
  const int q = g.situation;
  if (q == 79 || q == 125) {
    const THand sel = getselection();
    b.selection = sel;
    for (int answer : {79, 0}) enablebutton(answer, buttonenabled(answer));
    if (q == 125) enablebutton(83, buttonenabled(83));
    hint(gin() ? ginhint() : minimumhint(sel, buttonenabled(79)));
    return;
  }
  // The knock button and the deadwood hint; without the in-game dialog nothing shows them.
  if (gin() && (q == 71 || q == 70) && panelapp()) {
    enablebutton(71, buttonenabled(71));
    hint(b.draws >= 2 ? ginhint() : std::string());
  }
}

void sortbutton(bool byrank) {
  if (gs().phase < central::kPhaseDeal) return;
  setsortorder(byrank);
  // The selection names hand slots, which the sort has changed.
  gs().bl.selhand = THand{};
  korvex::TKVXApplication* app = central::links().app;
  const TOptionElements& e = optionelements(gin());
  if (app && e.dialog > 0 && app->diags.valid(e.dialog) && e.sortby > 0) app->settopindex(e.dialog, e.sortby, byrank ? 2 : 1);
  updateselection();
}

void resetcardbuttons() {
  TRommeBlock& b = block();
  b.gincache.fill(-1);
  b.gincachecount = 0;
}

bool gincachedplay(int slot) {
  TRommeBlock& b = block();
  const int held = glu::stacks()[gs().akspieler].anz;
  if (slot < 1 || slot > held || slot >= int(b.gincache.size())) return gincanplaycard(slot);
  if (b.gincachecount != held) {
    b.gincache.fill(-1);
    b.gincachecount = held;
  }
  if (b.gincache[size_t(slot)] < 0) b.gincache[size_t(slot)] = gincanplaycard(slot) ? 1 : 0;
  return b.gincache[size_t(slot)] == 1;
}

}  // namespace romme
