// How the game core, the table view and the network side reach the Schafkopf rules.
#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/speechlink.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopfki.h"
#include "games/schafkopf/schafkopfki_knowledge.h"
#include "net/netgameinterface.h"

namespace schafkopf {

void registergame() {
  central::TGameHooks hooks;
  hooks.step = step;
  hooks.newgame = newgame;
  // The computer player: its turn, and the observer every accepted move passes through.
  hooks.aiturn = schafkopfki::aiturn;
  hooks.observemove = schafkopfki::observemove;
  hooks.resultlist1 = resultlist1;
  hooks.matchover = matchover;
  hooks.resultlist2 = resultlist2;
  hooks.highscoretext = highscoretext;
  hooks.canplaycard = [](const typen::TCardSlot& slot) { return canplaycard(slot.card); };
  hooks.canfollow = [](TCard a, TCard b, int) { return canfollow(a, b); };
  hooks.restoreview = [](int) { restoreview(); };
  // The main window lays the trick out again when the card size, quality or view changes.
  hooks.layouttable = layouttrick;
  central::registergame(central::gidschafkopf, hooks);
  central::MenuLinks& menu = central::menulinks();
  menu.schafkopf = auctionmenu;
  menu.contractrank = [](int kind, bool tout) {
    return contractrank(TContract{uint8_t(kind), 0, 0, uint8_t(tout), ""});
  };
  NetGameInterface::setdeckbuilder(central::gidschafkopf, builddeck);
  // The table, the panel and the voices.
  glu::links().trickcardstep = trickcardstep;
  central::panellinks().schafkopfstatus = showstatus;
  speech::links().schafkopfcall = [](std::string& key, const std::string& path) {
    const std::string sauspiel = kindname(kSauspiel) + "-";
    if (key.compare(0, sauspiel.size(), sauspiel) == 0) callvoice(key, path, key.substr(sauspiel.size()));
  };
}

}  // namespace schafkopf
