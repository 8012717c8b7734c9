// The action-menu rows of Rommé and Gin Rummy.
#include "games/romme/romme_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "games/romme/rommeblock.h"

namespace romme {
namespace {

using namespace central;
using namespace central::menukit;

// Answers by side effect: the menu and the shared game state are set here, and the result only
// tells whether the kind has a row. The block's anycard is written before the switch, so even an
// unknown kind resets it to 0.
bool rommerow(int kind, const TRommeMenu& m) {
  central::TRommeBlock& b = central::gameblock<central::TRommeBlock>(gs());
  const bool gin = b.ginrummy != 0;
  const int32_t draws = m.draws;
  // The meld questions take any hand card (to select it); the others only a discard.
  b.anycard = kind == 79 || kind == 125 ? 1 : 0;
  switch (kind) {
    case 80:
      inputs(0, 1, 0);
      return true;
    case 125:
      menu(1, 1, {{keyed("f_canasta_neubeginnen"), 83}, {keyed("f_romme_auslegen"), 79}, {keyed("f_romme_fertig"), 0}});
      gs().pickpile1 = 12;
      gs().selectmode = 1;
      return true;
    case 79:
      menu(1, 1, {{keyed("f_romme_auslegen"), 79}, {keyed("f_romme_fertig"), 0}});
      gs().pickpile1 = 12;
      gs().selectmode = 1;
      return true;
    case 78:
      // In Gin Rummy, draws 0 and 1 name only pile 13 and allow a pass; from 2 on, and in Rommé at
      // any count, piles 11 and 13 are named.
      if (gin && draws < 2) {
        menu(1, 0, {{keyed("f_ginrummy_drawupcard"), 78}, {keyed("f_ginrummy_pass"), 43}});
        gs().pickpile1 = 13;
        gs().situation = 77;
      } else {
        inputs(1, 0, 0);
        gs().pickpile1 = 11;
        gs().pickpile2 = 13;
      }
      return true;
    case 71:
      inputs(0, 1, 0);
      // At draws 1 there is no knock entry and the situation becomes 70; at 2 the entry appears
      // and the situation stays untouched.
      if (draws >= 2) {
        menu(0, 1, {{keyed("f_ginrummy_klopfen"), 71}});
      } else {
        gs().situation = 70;
      }
      gs().pickpile1 = 13;
      gs().selectmode = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool menurow(int kind, const TRommeMenu& m) { return rommerow(kind, m); }

}  // namespace romme
