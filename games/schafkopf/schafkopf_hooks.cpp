// How the game core, the table view and the network side reach the Schafkopf rules.
#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "games/schafkopf/schafkopf.h"
#include "net/netgameinterface.h"

namespace schafkopf {

void registergame() {
  central::TGameHooks hooks;
  hooks.step = step;
  hooks.newgame = newgame;
  hooks.resultlist1 = resultlist1;
  hooks.matchover = matchover;
  hooks.resultlist2 = resultlist2;
  hooks.highscoretext = highscoretext;
  hooks.canplaycard = [](const typen::TCardSlot& slot) { return canplaycard(slot.card); };
  hooks.canfollow = [](TCard a, TCard b, int) { return canfollow(a, b); };
  central::registergame(central::gidschafkopf, hooks);
  central::MenuLinks& menu = central::menulinks();
  menu.schafkopf = auctionmenu;
  menu.contractrank = [](int kind, bool tout) {
    return contractrank(TContract{uint8_t(kind), 0, 0, uint8_t(tout), ""});
  };
  NetGameInterface::setdeckbuilder(central::gidschafkopf, builddeck);
}

}  // namespace schafkopf
