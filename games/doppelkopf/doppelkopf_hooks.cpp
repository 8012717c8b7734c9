// How the game core, the table view and the network side reach the Doppelkopf rules: the
// game's one record.
#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gsimage.h"
#include "core/gtool.h"
#include "games/doppelkopf/doppelkopf.h"

namespace doppelkopf {

void registergame() {
  central::TGameHooks hooks;
  hooks.name = "Doppelkopf";
  // A trick game of four seats; the first deal of a match pauses before the reservations,
  // and a button move names the button's place.
  hooks.traits.trickgame = true;
  hooks.traits.dealpause = true;
  hooks.traits.buttonplace = true;
  hooks.traits.buttonrowlower = 55;
  // The random move plays a card whenever one may be played.
  hooks.traits.cardfirst = true;
  hooks.traits.comments = true;
  hooks.traits.keepsbubbles = true;
  // The card library's suit filters and counts follow the game's trumps (none until they
  // are set for the deal).
  hooks.cardrules.trumptest = istrump;
  hooks.cardrules.notrumps = true;
  hooks.cardrules.suitbyrule = true;
  hooks.traits.minseats = 4;
  hooks.traits.maxseats = 4;
  // The result dialog: the places by score at the end of the match, the result lines under
  // the score table.
  hooks.traits.scoretableline = 1;
  hooks.traits.matchtext = 4;
  // A timed-out turn answers the reservation question with its first button ("Gesund").
  hooks.timeoutfirstbutton = [](int situation) { return situation == 'B'; };
  hooks.look.scaledpanelshift = true;
  hooks.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  // The action menu's Doppelkopf rows (their contents come through the menu's link).
  hooks.menurows = central::menurows::doppelkopf;

  // The rules and, until the Doppelkopf computer player takes their place, the game
  // core's random move for the computer seats.
  hooks.step = step;
  hooks.newgame = newgame;
  hooks.aiturn = [] { gtool::randommove(false); };
  hooks.resultlist1 = resultlist1;
  hooks.resultlist2 = resultlist2;
  hooks.resultlist3 = resultlist3;
  hooks.matchover = matchover;
  hooks.highscoretext = highscoretext;
  hooks.optionschanged = [](int, int) { updateoptiondialog(); };
  hooks.statedealer = [] { return int(central::cg.gs.dealer); };

  // The table: the trick cards one height step apart, the hand of a seat that threw in
  // face up, the status pictures; the view of a loaded game.
  hooks.restoreview = [](int) { restoreview(); };
  hooks.layouttable = layouttrick;
  hooks.trickstep = trickcardstep;
  hooks.showhandopen = showhandopen;
  hooks.menuhover = menuhover;
  hooks.statuspictures = showstatus;

  // The deck, and the table view's rule questions.
  hooks.builddeck = builddeck;
  hooks.canplaycard = [](const typen::TCardSlot& slot) { return canplaycard(slot.card); };
  hooks.canfollow = [](TCard a, TCard b, int) { return canfollow(a, b); };
  hooks.tricknumber = [] { return int(central::cg.gs.doppelkopf.tricknumber); };
  central::registergame(central::giddoppelkopf, hooks);
  central::menulinks().doppelkopf = menuinfo;
  // The block travels in saved games.
  central::registergsblock(central::giddoppelkopf, {writeblock, readblock});
}

}  // namespace doppelkopf
