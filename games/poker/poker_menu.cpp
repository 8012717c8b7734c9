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

MenuLinks thelinks;

bool pokerrow(int kind) {
  const auto label = [](int which) { return "!" + (thelinks.pokerlabel ? thelinks.pokerlabel(which) : std::string()); };
  switch (kind) {
    case 100:
      menu(0, 0, {{keyed("f_dialog_fertig"), 37}, {lit("All In"), 77}});
      return true;
    case 102:
      menu(0, 0, {{keyed("f_dialog_weiter"), 37}});
      gs().btntext[0] = ask(thelinks.pokerresult).substr(0, 80);
      return true;
    case 98: {
      const int32_t tocall = ask(thelinks.pokertocall);
      const auto second = tocall > 0 ? std::make_pair(label(2) + " " + money(tocall), 99) : std::make_pair(label(5), 42);
      menu(0, 0, {{label(1), 43}, second, {label(3) + " " + money(ask(thelinks.pokerraise)), 100}, {label(4), 101}});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

MenuLinks& menulinks() { return thelinks; }

}  // namespace poker

namespace central::menurows {
bool poker(int kind) { return ::poker::pokerrow(kind); }
}  // namespace central::menurows
