// The action-menu rows of Go Fish.
#include "games/gofish/gofish_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "games/gofish/gofish.h"

namespace gofish {
namespace {

using namespace central;
using namespace central::menukit;

bool gofishrow(int kind, const TGofishMenu& m) {
  switch (kind) {
    case 118: {
      Buttons b;
      for (int seat : m.order) {
        // A seat with an empty hand gets no button, since it has no card to hand over.
        if (seat == gs().akspieler || seat < 1 || seat > typen::maxstacks || glu::stacks()[seat].anz == 0) continue;
        // Six seats leave five others to ask, so five buttons are enough. The button's value is
        // the seat number, which takemove later reads from res_ii as the asked seat.
        if (b.size() < 5) b.push_back({"!" + linktext("f_gofish_frage") + " " + cg().playerlabel(seat, true), seat});
      }
      inputs(0, 1, 0);
      if (!b.empty()) menu(0, 1, b);
      if (!m.noselect) gs().selectmode = 1;
      return true;
    }
    case 119:
      menu(0, 0, {{keyed("f_say_gofish"), 119}});
      return true;
    case 120:
      if (m.onecard) {
        menu(0, 0, {{keyed("f_gofish_givecard"), 120}});
      } else {
        menu(0, 0, {{keyed("f_gofish_givecards"), 120}});
        // takemove handles 123 like 120, so the hand-over runs the same way after this change of
        // code.
        if (gs().akspieler == 1 && !autoplay()) gs().situation = 123;
      }
      return true;
    case 121:
      // With an empty stock the answer only moves the turn on: draw then finds no card to move,
      // and the search for a book follows as it does after a real draw.
      if (glu::stacks()[11].anz > 0) {
        menu(1, 0, {{keyed("f_gofish_drawcard"), 121}});
      } else {
        menu(1, 0, {{keyed("f_dialog_weiter"), 121}});
        if (gs().akspieler == 1 && !autoplay()) gs().situation = 124;
      }
      return true;
    default:
      return drawrow(kind);
  }
}

}  // namespace

bool menurow(int kind, const TGofishMenu& m) { return gofishrow(kind, m); }

}  // namespace gofish

namespace central::menurows {
bool gofish(int kind) {
  // Only the rows of asking (118) and of giving (120) read the rules' answers; the others,
  // asked as often, are made without working them out.
  const bool answers = kind == 118 || kind == 120;
  return ::gofish::menurow(kind, answers ? ::gofish::menuanswers() : ::gofish::TGofishMenu{});
}
}  // namespace central::menurows
