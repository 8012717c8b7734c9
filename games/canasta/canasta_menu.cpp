// The action-menu rows of Canasta.
#include "games/canasta/canasta_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "games/canasta/canasta.h"

namespace canasta {
namespace {

using namespace central;
using namespace central::menukit;

bool canastarow(int kind, const TCanastaMenu& c) {
  switch (kind) {
    case 80:
      inputs(0, 1, 0);
      return true;
    case 81:
      inputs(1, 0, 0);
      // With the stock used up the pile is the only draw (the rules ask only when it may be
      // taken): the stock is no answer then, for a click as for a seat's random move.
      gs().pickpile1 = c.stockempty && c.takepile ? 13 : 11;
      gs().pickpile2 = c.takepile ? 13 : 0;
      return true;
    case 82: {
      const int held = seatstack().anz;
      bool mayend = (held > 1 || c.hascanasta) && c.redthrees == 0 && !c.forced;
      if (mayend)
        mayend = !c.sideflag1 || c.meldpoints >= c.minimum || !c.firstmelddue ||
                 (!c.sideflag2 && held <= 1 && c.roundvalue != 13);
      Buttons b = {{keyed("f_canasta_melden"), 82}, {keyed("f_canasta_neubeginnen"), 83}};
      if (mayend) b.push_back({keyed("f_canasta_fertig"), 37});
      menu(1, 1, b);
      gs().pickpile1 = 12;
      gs().selectmode = 1;
      std::string info;
      if (!c.sideflag2)
        info = std::to_string(c.meldpoints) + linktext("f_dialog_von") + std::to_string(c.minimum) +
               linktext("f_canasta_mindestpunkt");
      if (c.redthrees > 0)
        info += (info.empty() ? "" : " - ") + linktext("f_canasta_bitte_legen", std::to_string(c.redthrees));
      if (!info.empty()) gs().btntext[0] = lit(info).substr(0, 80);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool menurow(int kind, const TCanastaMenu& c) { return canastarow(kind, c); }

}  // namespace canasta

namespace central::menurows {
bool canasta(int kind) { return ::canasta::menurows(kind); }
}  // namespace central::menurows
