// How the game core, the table view and the main window reach the Schnapsen rules: the
// game's record, and the record of Sechsundsechzig that runs on it.
#include "games/schnapsen/schnapsen_hooks.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "games/schnapsen/schnapsen.h"
#include "games/schnapsen/schnapsen_look.h"
#include "games/schnapsen/schnapsen_menu.h"
#include "games/schnapsen/schnapsen_save.h"
#include "games/schnapsen/schnapsenblock.h"

namespace schnapsen {

void recordslots(central::TGameHooks& h) {
  h.variantrunning = [] { return block().sechsundsechzig != 0; };
  h.leavevariant = [] { block().sechsundsechzig = 0; };
  h.lostmatches = [](int seat) { return seat == 1 || seat == 2 ? block().bummerl[seat - 1] : 0; };
}

void recordtraits(central::TGameHooks& h) {
  h.name = "Schnapsen";
  h.menurows = central::menurows::schnapsen;
  h.look.panelnudge = korvex::TGameLook::Nudge::none;
  h.traits.matchtext = central::TGameTraits::MatchText::bummerl;
  h.traits.plainpoints = true;
  h.cardrules.keepsall = true;
  h.traits.talonarc = true;
  h.traits.betpanel = central::TGameTraits::nobetpanel;
  h.startscore = [] { return int32_t(block().startpoints); };
  h.table = tablelook();
  h.highscorecolumns = central::TGameHooks::HighscoreColumns::difference;
  recordslots(h);
}

central::TGameHooks variantrecord() {
  central::TGameHooks v;
  v.name = "Sechsundsechzig";
  v.traits.variantof = central::gidschnapsen;
  v.entervariant = [] { block().sechsundsechzig = 1; };
  v.variantactive = [] { return block().sechsundsechzig != 0; };
  v.optionpage = optionpage66;
  return v;
}

void registergame() {
  central::TGameHooks h;
  recordtraits(h);
  h.traits.trickgame = true;
  h.traits.minseats = h.traits.maxseats = 2;
  h.step = step;
  h.newgame = newgame;
  h.builddeck = builddeck;
  h.canplaycard = [](const typen::TCardSlot& slot) { return canplaycard(slot.card); };
  h.canfollow = [](typen::TCard a, typen::TCard b, int) { return canfollow(a, b); };
  // The number of the trick card about to be played.
  h.tricknumber = [] { return glu::stacks()[tablepile].anz + 1; };
  h.resultlist1 = resultlist1;
  h.matchover = matchover;
  h.scoretable = scoretable;
  h.highscoretext = highscoretext;
  h.optionpage = optionpage;
  h.restoreview = [](int) { restoreview(); };
  central::registergame(central::gidschnapsen, h);
  central::registergame(central::gid66, variantrecord());
  central::registergsblock(central::gidschnapsen, {writeblock, readblock});
}

}  // namespace schnapsen
