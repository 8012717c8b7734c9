// The action-menu rows of Hearts.
#include "games/hearts/hearts_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"

namespace hearts {
namespace {

using namespace central;
using namespace central::menukit;

// Returns false and leaves the game state untouched for a kind other than 116 and 117.
bool heartsrow(int kind, const THeartsMenu& m) {
  switch (kind) {
    case 116: {
      const int dir = m.direction;
      const char* key = dir == 2 ? "f_hearts_rechts" : dir == 3 ? "f_hearts_gegenueber" : "f_hearts_links";
      menu(0, 1, {{spaced(key), 116}});
      if (gs().akspieler == 1 && !m.prompt.empty()) gs().btntext[0] = lit(m.prompt).substr(0, 80);
      // Seat 1 without autoplay gets 114, 115 or 116 for direction 1, 2 or 3; a direction outside
      // that range counts as 1, like the label's fallback above. Otherwise it is 116.
      gs().situation = gs().akspieler == 1 && !autoplay() ? 113 + (dir >= 1 && dir <= 3 ? dir : 1) : 116;
      gs().selectmode = 1;
      gs().pickpile1 = m.pile;
      return true;
    }
    case 117:
      inputs(0, 1, 0);
      // With 13 cards in its stack, seat 1 has yet to play to the first trick.
      if (gs().akspieler == 1 && glu::stacks()[1].anz == 13 && !autoplay()) gs().situation = 118;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool menurow(int kind, const THeartsMenu& m) { return heartsrow(kind, m); }

}  // namespace hearts
