// The road of the local player's clicks from the table and the action menu to the rules.
#include "shell/tableclicks.h"

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"

namespace tableclicks {

using central::cg;

TClick click(glu::TPick pick) {
  TClick done = TClick::none;
  if (pick.slot != 0 && glu::aStatus() == glu::asPick) {
    cg().postmove(central::mtpick, pick.stack, pick.slot, nullptr, false);
    // Taken: the pile card is no longer under the pointer.
    glu::pickedstack() = glu::pickedslot() = 0;
    pick.stack = pick.slot = 0;
    done = TClick::pile;
  }
  if (pick.hand != 0 && glu::aStatus() == glu::asPick) {
    // A card raised into or lowered out of the selection is no move of its own.
    const central::TGameHooks& h = central::currenthooks();
    if (cg().gs.selectmode != 0 && h.selectclick && h.selectclick(pick.hand)) return TClick::selection;
    cg().postmove(central::mtcard, pick.stack, pick.hand, nullptr, false);
    glu::aStatus() = glu::asAnimation;  // a second click cannot post the same pick again
    done = TClick::card;
  }
  return done;
}

bool answer(int slot) {
  central::TGameState& g = cg().gs;
  if (slot < 1 || slot > 8) return false;
  const int code = g.btnvalue[slot];
  cg().hideactionmenu();
  const central::TGameHooks& h = central::currenthooks();
  cg().postmove(central::mtbutton, h.traits.buttonplace ? slot : h.answeramount ? h.answeramount(code) : 0, code,
                nullptr, false);
  return true;
}

}  // namespace tableclicks
