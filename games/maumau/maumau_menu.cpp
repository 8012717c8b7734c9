// The action-menu rows of Mau Mau.
#include "games/maumau/maumau_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"

namespace maumau {
namespace {

using namespace central;
using namespace central::menukit;

bool maumaurow(int kind, const TMaumauMenu& m) {
  const bool saylast = m.saylast;
  switch (kind) {
    case 36:
      inputs(0, 1, 0);
      return true;
    case 33:
      menu(0, 0, {{"! " + suit(1), 1}, {"! " + suit(2), 2}, {"! " + suit(3), 3}, {"! " + suit(4), 4}});
      return true;
    case 32:
    case 31: {
      Buttons b;
      // A pending skip is answered with 32. A pending draw is answered with 31, its label counting
      // cards, two per penalty: a penalty of 3 shows 6.
      if (kind == 32)
        b.push_back({keyed("f_dialog_aussetzen"), 32});
      else
        b.push_back({"!" + between("f_dialog_draw", std::to_string(2 * m.penalty), "f_dialog_ziehen"),
                     31});
      if (saylast) b.push_back({keyed("f_saylastcard"), 56});
      menu(0, 1, b);
      return true;
    }
    case 37: {
      const bool talon = glu::stacks()[11].anz > 0;
      inputs(talon ? 1 : 0, 1, 0);
      // When the rules leave candraw unset, a stock that still holds cards counts as drawable.
      const bool candraw = m.candraw.value_or(talon);
      // The announcement comes first and hides the pass. Passing is offered only if the seat can
      // neither play nor draw, and only then does the situation become 43. Otherwise the inputs
      // alone are set and no menu opens.
      if (saylast) {
        menu(gs().allowpick, 1, {{keyed("f_saylastcard"), 56}});
      } else if (!m.canplay && !candraw) {
        menu(gs().allowpick, 1, {{keyed("f_ginrummy_pass"), 43}});
        gs().situation = 43;
      }
      return true;
    }
    case 35:
      // This pick permission is read from menucopy, while the rows of question 37 read it from the
      // state itself.
      menu(gs().menucopy.allowpick, 1, {{keyed("f_dialog_weiter"), 37}});
      gs().situation = 37;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool menurow(int kind, const TMaumauMenu& m) { return maumaurow(kind, m); }

}  // namespace maumau
