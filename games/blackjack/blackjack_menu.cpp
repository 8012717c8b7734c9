// The action-menu rows of Blackjack.
#include "games/blackjack/blackjack_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "games/blackjack/blackjack.h"

namespace blackjack {
namespace {

using namespace central;
using namespace central::menukit;

bool blackjackrow(int kind, const TBlackjackMenu& m) {
  switch (kind) {
    case 106:
      menu(0, 0, {{"!" + between("f_dialog_bet", money(m.bet), "f_dialog_setzen"), 0}});
      return true;
    case 107:
      if (m.candouble) {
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

bool menurow(int kind, const TBlackjackMenu& m) { return blackjackrow(kind, m); }

}  // namespace blackjack

namespace central::menurows {
// The rows see the bet in placement and whether the seat on turn may double.
bool blackjack(int kind) {
  return ::blackjack::menurow(kind, {::blackjack::block().placing, ::blackjack::candouble()});
}
}  // namespace central::menurows
