// How the game core, the table view and the main window reach the rules of War: its record.
#include "games/war/war_hooks.h"

#include "core/central.h"
#include "core/gsimage.h"
#include "core/results.h"
#include "games/war/war.h"
#include "games/war/war_look.h"
#include "games/war/war_menu.h"

namespace war {

void optionpage(central::TOptionPage& page);

void recordtraits(central::TGameHooks& h) {
  h.name = "War";
  h.menurows = central::menurows::war;
  h.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  h.traits.randomplayers = true;
  h.traits.playsfrompiles = true;
  h.traits.scoreishighscore = true;
  h.traits.plainpoints = true;
  h.traits.straightlayout = true;
  h.traits.landingflip = central::TGameTraits::LandingFlip::row;
  h.traits.unsorteddeal = true;
  h.traits.minseats = h.traits.maxseats = 2;
  // Without a wars-to-win limit a game runs until one seat holds every card: about one game
  // in 7,000 took more than the self-play's 20,000 frames (no game is stuck, it is long).
  h.traits.selfplayframes = 200000;
  h.display.cardscalefactor = 1.06f;
  h.table = tablelook();
  h.handfan = drawpileplace;
  h.seatonesees = seatonesees;
  h.platecaption = warcounttext;
}

void registergame() {
  central::TGameHooks h;
  recordtraits(h);
  h.step = step;
  h.newgame = newgame;
  h.builddeck = builddeck;
  h.resultlist1 = resultlist1;
  h.resultlist2 = resultlist2;
  h.matchover = matchover;
  h.highscoretext = highscoretext;
  h.optionpage = optionpage;
  h.optiondialoggroup = central::TOptionDialogGroup::afterpanels;
  h.optiondialogplace = 9;
  h.selfplaytable = selfplaytable;
  h.selfplaycheck = selfplaycheck;
  central::registergame(central::gidwar, h);
  central::registergsblock(central::gidwar, {writeblock, readblock});
}

}  // namespace war
