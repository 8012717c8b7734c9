// The action-menu rows of Jass.
#include "games/jass/jass_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"

namespace jass {
namespace {

using namespace central;
using namespace central::menukit;

// The flag for mode 15, 16 or 17 sits at index mode - 15: with Slalom switched off, modes[2] is
// false and value 17 is dropped. jassrow calls this after menu() has been given the full set of
// buttons.
void jassfilter(const TJassMenu& m) {
  for (int mode : {15, 16, 17})
    if (!m.modes[size_t(mode - 15)]) dropvalue(mode);
}

bool jassrow(int kind, const TJassMenu& m) {
  switch (kind) {
    case 113:
    case 114:
    case 115: {
      inputs(0, 1, 0);
      Buttons b;
      for (const auto& [caption, value] : m.weis)
        if (b.size() < 5) b.push_back({caption.substr(0, 32), value});
      // Without a Weis entry no menu is built. The situation becomes 115 whichever of the three
      // questions was asked, and true still marks the question as handled.
      if (b.empty()) {
        gs().situation = 115;
        return true;
      }
      // Showing further Weis is answered by the buttons alone: no hand card is asked.
      if (kind == 114) b.push_back({lit("Kein Weis mehr"), 0});
      menu(0, kind == 114 ? 0 : 1, b);
      jassfilter(m);
      return true;
    }
    case 112:
      menu(0, 0, {{lit("Slalom Obenabe"), 18}, {lit("Slalom Undenufe"), 19}});
      return true;
    case 110:
    case 111: {
      Buttons b;
      for (int s = 1; s <= 4; ++s) b.push_back({"! " + suit(s), s});
      b.push_back({lit(" Obenabe"), 15});
      b.push_back({lit(" Undenufe"), 16});
      b.push_back({lit(" Slalom"), 17});
      if (kind == 110) b.push_back({lit(" Schieben"), 72});
      menu(0, 0, b);
      // Question 111 offers the same modes as 110 but no Schieben button; both leave the situation
      // at 110, which therefore does not tell them apart.
      gs().situation = 110;
      jassfilter(m);
      return true;
    }
    case 47:
      inputs(0, 1, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool menurow(int kind, const TJassMenu& m) { return jassrow(kind, m); }

}  // namespace jass
