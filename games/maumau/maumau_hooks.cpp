// Mau Mau's record: its traits, looks and block slots, its rules and computer player, its
// result hooks and the image of its block in saved games.
#include "games/maumau/maumau_hooks.h"

#include <algorithm>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gsimage.h"
#include "core/outside.h"
#include "games/maumau/maumau.h"
#include "games/maumau/maumau_look.h"
#include "games/maumau/maumau_menu.h"
#include "games/maumau/maumau_save.h"
#include "games/maumau/maumaublock.h"

namespace maumau {

namespace {

central::TMaumauBlock& cgblock() { return central::cgblock<central::TMaumauBlock>(); }

// After loading: the table laid out as it was saved, the sort weights rebuilt.
void restoreview(int) {
  central::cg().preparetable();
  central::cg().players = glu::playercount();
  central::view().layouttable(false);
  buildsortweights();
  drawstatus();
}

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.wishedsuit = [] { return int(cgblock().wishsuit); };
}

void recordtraits(central::TGameHooks& h) {
  h.name = "Mau Mau";
  h.highscorelists = {"f_highscore_maumau_unter", "f_highscore_maumau_über"};
  h.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  h.anycard = [] { return false; };
  h.look.narrowgrid = true;
  // The highscore value: the score with plus points, else the lead over the next seat.
  h.pointhsvalue = [](int i) {
    const central::TCG& g = central::cg();
    if (cgblock().pluspoints) return int64_t(g.gs.score[i]);
    int64_t v = 0;
    for (int j = 1; j <= g.players; ++j)
      if (j != i) v = std::max<int64_t>(v, int64_t(g.gs.score[i]) - g.gs.score[j]);
    return v;
  };
  h.display.cardscalefactor = 0.98f * 0.9f;
  h.table = tablelook();
  h.sortpanel = central::TGameHooks::SortPanel::melds;
  h.sortorder = sortbutton;
  recordslots(h);
}

void registergame() {
  central::TGameHooks h;
  recordtraits(h);
  h.traits.minseats = 2;
  h.traits.maxseats = 6;
  h.step = step;
  h.newgame = newgame;
  h.aiturn = aiturn;
  h.builddeck = builddeck;
  h.menurows = menurows;
  h.menunote = menunote;
  h.cardrole = cardrole;
  h.canplaycard = [](const typen::TCardSlot& slot) {
    const typen::TSpieler& hand = glu::stacks()[central::cg().gs.akspieler];
    for (int i = 1; i <= hand.anz; ++i)
      if (&hand.slot[i] == &slot) return canplaycard(i);
    return canfollow(slot.card, glu::stacks()[lastplayed].slot[1].card, false);
  };
  h.canfollow = [](typen::TCard a, typen::TCard b, int snapshot) { return canfollow(a, b, snapshot != 0); };
  h.showhandopen = showhandopen;
  h.restoreview = restoreview;
  h.resultlist1 = resultlist1;
  h.matchover = matchover;
  h.resultlist2 = resultlist2;
  h.highscoretext = highscoretext;
  h.negativepoints = [] { return !cgblock().pluspoints; };
  h.selfplaytable = [] { cgblock().rotateoptions = 1; };
  h.optionpage = optionpage;
  h.optiondialoggroup = central::TOptionDialogGroup::firstmenus;
  h.optiondialogplace = 2;
  h.optionschanged = optionschanged;
  central::registergame(central::gidmaumau, h);
  central::registergsblock(central::gidmaumau, {writeblock, readblock});
}

}  // namespace maumau
