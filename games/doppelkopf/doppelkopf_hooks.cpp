// How the game core, the table view and the network side reach the Doppelkopf rules: the
// game's one record.
#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gsimage.h"
#include "core/gtool.h"
#include "core/ingamepanel.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopfki.h"

namespace doppelkopf {

namespace {

// The badges after a seat's status picture: Schweine, Hochzeit, Doppelkopf, fox caught, fox
// in the last trick, Karlchen, Karlchen caught, Dulle caught; the last six with the small
// mark while they are not settled (a hook's answer 2).
void platebadges(int seat, central::TPlateBadgeRow& row) {
  const auto& picture = central::panellinks().picture;
  const auto add = [&](int value, const char* file, bool markable) {
    if (value < 1) return;
    ++row.count;
    row.items.push_back({picture ? picture(file) : -1, false, markable && value == 2});
  };
  add(plateschweine(seat) ? 1 : 0, "f_sau.jpg", false);
  add(platehochzeit(seat) ? 1 : 0, "f_hochzeit.jpg", false);
  add(platedoppelkopf(seat), "f_dk.jpg", true);
  add(platefox(seat), "f_fox.jpg", true);
  add(platefoxlast(seat), "f_fox.jpg", true);
  add(platekarlchen(seat), "f_karl.jpg", true);
  add(platekarlchencaught(seat), "f_karlx.jpg", true);
  add(platedulle(seat), "f_dullefang.jpg", true);
}

}  // namespace

void registergame() {
  central::TGameHooks hooks;
  hooks.name = "Doppelkopf";
  // A trick game of four seats; the first deal of a match pauses before the reservations,
  // and a button move names the button's place.
  hooks.traits.trickgame = true;
  hooks.traits.dealpause = true;
  hooks.traits.buttonplace = true;
  hooks.traits.buttonrowlower = 55;
  // The display: larger cards from above, unplayable cards dimmed, the short deck only, its
  // trick laid out anew with the card size.
  hooks.display.cardscalefactor = 0.92f * 0.95f;
  hooks.display.largerfromabove = true;
  hooks.display.dimsunplayable = true;
  hooks.display.shortdeck = true;
  hooks.display.layouttrick = layouttrick;
  // The random move plays a card whenever one may be played.
  hooks.traits.cardfirst = true;
  hooks.traits.comments = true;
  hooks.traits.keepsbubbles = true;
  // The seats' cards fly onto the table as in the other four-seat trick games; the talon
  // moves aside while the poor player's cards are handed over.
  hooks.traits.trickflight = 2;
  // The panel: five status rows on both sides.
  hooks.traits.statuslayout = 2;
  hooks.talonaside = [] { return central::cg.gs.phase == 7 && central::cg.gs.doppelkopf.armutplayer != 0; };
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

  // The rules, and the computer player: its turn, the observer every posted move passes
  // through, and its rating of every hand when the reservations begin.
  hooks.step = step;
  hooks.newgame = newgame;
  hooks.aiturn = doppelkopfki::aiturn;
  hooks.observemove = doppelkopfki::observemove;
  doppelkopfki::install();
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
  hooks.platebadges = platebadges;

  // The deck, and the table view's rule questions.
  hooks.builddeck = builddeck;
  hooks.canplaycard = [](const typen::TCardSlot& slot) { return canplaycard(slot.card); };
  hooks.canfollow = [](TCard a, TCard b, int) { return canfollow(a, b); };
  hooks.tricknumber = [] { return int(central::cg.gs.doppelkopf.tricknumber); };
  central::registergame(central::giddoppelkopf, hooks);
  menulinks().info = menuinfo;
  // The block travels in saved games.
  central::registergsblock(central::giddoppelkopf, {writeblock, readblock});
}

}  // namespace doppelkopf
