// How the game core, the table view and the main window reach the Canasta rules: the game's
// one record.
#include "games/canasta/canasta_hooks.h"

#include <string>

#include "core/central.h"
#include "core/gsimage.h"
#include "core/outside.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_look.h"
#include "games/canasta/canasta_menu.h"
#include "games/canasta/canasta_net.h"
#include "games/canasta/canasta_optionpage.h"
#include "games/canasta/canastaki.h"

namespace canasta {

void recordtraits(central::TGameHooks& h) {
  h.name = "Canasta";
  h.highscorelists = {"f_highscore_canasta_zweier", "f_highscore_canasta_einzel", "f_highscore_canasta_über"};
  h.menurows = central::menurows::canasta;
  // The game list's first column (the game's number) one step right, clear of the list's
  // frame.
  h.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  h.traits.meldgame = true;
  h.traits.matchtext = central::TGameTraits::MatchText::meldpoints;
  h.traits.keepstimeronR = true;
  // The computer player posts its moves and changes no stack: nothing to copy back after it.
  h.traits.ownstackcopy = true;
  // It reads the stacks, not the seat images: none are made for its turn.
  h.traits.noseatimages = true;
  h.cardrules.keepsflags = true;
  h.traits.wildfirst = true;
  h.traits.nocardcoin = true;
  h.traits.buttonrowlower = 130;
  h.buttonrowshift = [] { return 135; };
  // The hand reaches down to the row: the info line stands above it, right of the piles
  // (with a few pixels to spare: the discard pile sways a little as it grows).
  h.traits.inforight = 78;
  h.traits.infoup = 165;
  h.look.listgap = 10;
  h.look.labellift = 7.0f;
  h.look.narrowgrid = true;
  h.traits.handpath = central::TGameTraits::HandPath::wiggle;
  h.traits.slowdraw = true;
  h.display.cardscalefactor = 0.7f;
  h.display.frenchonly = h.display.meldsizelimits = true;
  h.display.nochips = true;
  h.table = tablelook();
}

void recordslots(central::TGameHooks& h) {
  h.traits.sidenamesscaled = true;
  h.traits.meldstyle = central::meldsofrank;
  h.traits.netrandompick = true;
  h.seatteam = [](int seat) { return seat >= 1 && seat <= 6 ? int(block().team[seat]) : 0; };
  h.packs = [] { return int(block().packs); };
}

void recordrules(central::TGameHooks& h) {
  h.wildcard = iswildcard;
  h.validmeld = [](const THand& m) { return isvalidmeld(m); };
  h.meldpoints = [](const THand& m) { return setpoints(m); };
  h.sameteam = sameteam;
  h.teammode = teammode;
  // The meld table lays the melds out for the view from the side.
  h.sidemelds = [] { return central::options().issideview(); };
  h.builddeck = builddeck;
  h.showhandopen = showhandopen;
  // Any card of the hand may be discarded.
  h.canfollow = [](TCard, TCard, int) { return true; };
}

void registergame() {
  central::TGameHooks h;
  recordtraits(h);
  recordslots(h);
  recordrules(h);
  // The local player raises hand cards into the selection by clicks; the meld question's
  // buttons follow it.
  h.selectclick = selectclick;
  h.panelselection = selectionbuttons;
  h.buttonenabled = buttonenabled;
  h.selfplaytable = [] { block().selfplay = 1; };
  h.selfplaycheck = selfplaycheck;
  h.traits.minseats = 2;
  h.traits.maxseats = 6;
  h.step = step;
  h.aiturn = canastaki::aiturn;
  h.observemove = canastaki::observemove;
  // A seat whose time ran out while melding: the computer player acts for it.
  // A time-out on the meld question ends the turn where it may end, else the computer player
  // melds on for the seat.
  h.timeoutasks = [](int situation) { return situation == 'R'; };
  h.timeoutact = [] {
    const central::TGameState& g = central::cg().gs;
    if (g.btncount == 3) {
      typen::THand none;
      central::cg().postmove(central::mtselection, 0, 0, &none, false);
      central::cg().postmove(central::mtbutton, 0, g.btnvalue[3], nullptr, false, true);
      return;
    }
    canastaki::planfirstmeld();
    canastaki::aiturn();
  };
  h.newgame = newgame;
  h.restoreview = restoreview;
  h.resultlist1 = resultlist1;
  h.matchover = matchover;
  h.resultlist2 = resultlist2;
  h.highscoretext = highscoretext;
  h.hstable = highscoretable;
  h.optionpage = optionpage;
  h.optiondialoggroup = central::TOptionDialogGroup::afterlist;
  h.optiondialogplace = 3;
  optionlayout(h.optionlayout);
  h.optionschanged = optionschanged;
  h.developerbutton = developerbutton;
  h.testposition = testposition;
  // The developer panel's statistics: the pending action's two results.
  h.developerstats = [] {
    const central::TGameState& g = central::cg().gs;
    return "cg.gs.getBlender.res_i: " + std::to_string(g.getBlender.res_i) + "\n\rcg.gs.getBlender.res_ii: " +
           std::to_string(g.getBlender.res_ii) + "\n\r";
  };
  // Network play: the rows of the network dialog, the team row following the player count.
  h.netrows = netrows();
  h.netrowsfit = checkteamrow;
  h.applynetrules = applynetrules;
  h.netoptionline = netoptionline;
  central::registergame(central::gidcanasta, h);
  central::registergsblock(central::gidcanasta, {writeblock, readblock});
}

}  // namespace canasta
