// The action-menu rows of Blackjack.
#include "games/blackjack/blackjack_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"

namespace blackjack {
namespace {

using namespace central;
using namespace central::menukit;

MenuLinks thelinks;

bool blackjackrow(int kind) {
  switch (kind) {
    case 106:
      menu(0, 0, {{"!" + between("f_dialog_bet", money(ask(thelinks.blackjackbet)), "f_dialog_setzen"), 0}});
      return true;
    case 107:
      if (ask(thelinks.blackjackcandouble)) {
        menu(0, 0, {{keyed("f_dialog_verdoppeln"), 109}, {keyed("f_dialog_karteziehen"), 75},
                    {keyed("f_dialog_keinekarte"), 37}});
        gs().situation = 109;
      } else {
        menu(0, 0, {{keyed("f_dialog_karteziehen"), 75}, {keyed("f_dialog_keinekarte"), 37}});
      }
      return true;
    default:
      return false;
  }
}

}  // namespace

MenuLinks& menulinks() { return thelinks; }

}  // namespace blackjack

namespace central::menurows {
bool blackjack(int kind) { return ::blackjack::blackjackrow(kind); }
}  // namespace central::menurows
