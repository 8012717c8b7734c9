#include "games/romme/romme_hooks.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/skat_1.h"
#include "games/romme/romme.h"
#include "games/romme/romme_look.h"
#include "games/romme/romme_menu.h"
#include "games/romme/romme_save.h"
#include "games/romme/rommeblock.h"

namespace romme {

namespace {

// The active seat's hand and a selection of its hand slots, each card tagged with its card id.
bool leavesdiscardofseat(const typen::THand& sel) {
  const typen::TSpieler& s = glu::stacks()[central::cg().gs.akspieler];
  typen::THand own, ids;
  for (int i = 1; i <= s.anz; ++i) {
    typen::TCard c = s.slot[i].card;
    c.tag = uint16_t(s.slot[i].pos.id);
    skat_1::handaddk(own, c);
  }
  for (int i = 1; i <= sel.anz; ++i) {
    const int slot = sel.k[i].tag;
    if (slot < 1 || slot > s.anz) return false;
    skat_1::handaddk(ids, own.k[slot]);
  }
  return leavesdiscard(own, ids);
}

}  // namespace

void ruleslots(central::TGameHooks& h) {
  h.canmeld = [](const typen::THand& m) { return canmeld(m, 0, false, false); };
  h.meldpoints = [](const typen::THand& m) { return handpoints(m); };
  h.layoffonothers = [] { return layoffonothers(); };
  h.leavesdiscard = [](const typen::THand&, const typen::THand& sel) { return leavesdiscardofseat(sel); };
}

void recordslots(central::TGameHooks& h) {
  h.traits.meldstyle = central::meldsruns;
  h.variantrunning = [] { return block().ginrummy != 0; };
  h.leavevariant = [] { block().ginrummy = 0; };
  h.negativepoints = [] { return block().pluspoints == 0; };
  h.laidcards = [](typen::THand& cards) {
    if (block().ginrummy) skat_1::addall(cards, block().ginlaid);
  };
  h.jokeronsets = [] { return block().jokerrule != 0; };
}

void recordtraits(central::TGameHooks& h) {
  h.name = "Romm\xe9";
  h.menurows = central::menurows::romme;
  h.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  h.traits.meldgame = true;
  h.traits.ginvariant = true;
  h.traits.matchtext = central::TGameTraits::MatchText::meldpoints;
  h.gainrow = [] { return true; };
  h.buttonrowshift = [] { return 103; };
  h.look.listgap = 10;
  h.look.meldglyphs = true;
  h.look.narrowgrid = true;
  h.display.cardscalefactor = 0.8f;
  h.table = tablelook();
  h.voicephrase = "Romme";
  h.sortpanel = central::TGameHooks::SortPanel::melds;
  recordslots(h);
}

central::TGameHooks variantrecord() {
  central::TGameHooks v;
  v.name = "Gin Rummy";
  v.traits.variantof = central::gidromme;
  v.traits.ownname = true;
  v.entervariant = [] { block().ginrummy = 1; };
  v.variantactive = [] { return block().ginrummy != 0; };
  return v;
}

void registergame() {
  central::TGameHooks& h = central::gamerecord(central::gidromme);
  recordslots(h);
  ruleslots(h);
  // A loaded game orders its cards by the options it was saved with.
  h.restoreview = [before = h.restoreview](int flag) {
    if (before) before(flag);
    buildweights();
  };
  central::registergsblock(central::gidromme, {writeblock, readblock});
}

}  // namespace romme
