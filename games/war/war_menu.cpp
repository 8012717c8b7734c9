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
  return drawrow(kind);
}

}  // namespace central::menurows
