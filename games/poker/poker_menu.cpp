// The action-menu rows of Poker.
#include "games/poker/poker_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"

namespace poker {
namespace {

using namespace central;
using namespace central::menukit;

// Returns false for a kind it has no rows for. Labels are read at their own numbers 1 to 5, so
// entry 0 of the array stays unread.
bool pokerrow(int kind, const TPokerMenu& m) {
  const auto label = [&m](int which) { return "!" + m.labels[size_t(which)]; };
  switch (kind) {
    case 100:
      menu(0, 0, {{keyed("f_dialog_fertig"), 37}, {lit("All In"), 77}});
      return true;
    case 102:
      menu(0, 0, {{keyed("f_dialog_weiter"), 37}});
      gs().btntext[0] = m.result.substr(0, 80);
      return true;
    case 98: {
      const int32_t tocall = m.tocall;
      // With 6 owed the second row is the call, code 99, and shows the amount; with nothing owed
      // it is the check, code 42. A forbidden raise is left out, so the all-in then moves up to
      // third place.
      const auto second = tocall > 0 ? std::make_pair(label(2) + " " + money(tocall), 99) : std::make_pair(label(5), 42);
      Buttons rows{{label(1), 43}, second};
      if (m.mayraise) rows.push_back({label(3) + " " + money(m.raise), 100});
      if (m.mayallin) rows.push_back({label(4), 101});
      menu(0, 0, rows);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool menurow(int kind, const TPokerMenu& m) { return pokerrow(kind, m); }

}  // namespace poker
