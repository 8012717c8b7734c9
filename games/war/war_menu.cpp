// The action-menu rows of War.
#include "games/war/war_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"

namespace central::menurows {

using namespace central::menukit;

bool war(int kind) {
  if (kind == 37) {
    menu(0, 0, {{keyed("f_dialog_weiter"), 37}});
    return true;
  }
  // The play prompt: the button, or a click on the seat's own pile; no card of it is chosen.
  if (kind == 124) {
    menu(1, 0, {{keyed("f_gofish_drawcard"), 124}});
    gs().pickpile1 = gs().akspieler;
    return true;
  }
  return false;
}

}  // namespace central::menurows
