// The action-menu rows of Schwimmen.
#include "games/schwimmen/schwimmen_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "games/schwimmen/schwimmen.h"

namespace schwimmen {
namespace {

using namespace central;
using namespace central::menukit;

// Each row pairs its text with the answer number it yields, the same numbers as the answer enum in
// schwimmen.h. Question 75 builds no menu: it sets the pick pile to stack 12, the middle.
bool schwimmenrow(int kind) {
  switch (kind) {
    case 75:
      inputs(1, 0, 0);
      gs().pickpile1 = 12;
      return true;
    case 70:
      menu(0, 1, {{lit("Schieben"), 72}, {lit("Klopfen"), 71}});
      // Once a seat has knocked, the row with answer 71 goes, leaving only the pass here.
      if (::schwimmen::block().knocked) dropvalue(71);
      return true;
    case 76:
      menu(0, 1, {{lit("Schieben"), 72}, {lit("Klopfen"), 71}, {lit("Alle tauschen"), 77}});
      if (::schwimmen::block().knocked) dropvalue(71);
      // 70 is the number of the plain turn question, so the situation does not tell the two turn
      // menus apart.
      gs().situation = 70;
      return true;
    case 69:
      menu(0, 0, {{lit("Neue Karten"), 69}, {lit("Behalten"), 0}});
      return true;
    default:
      return false;
  }
}

}  // namespace

}  // namespace schwimmen

namespace central::menurows {
bool schwimmen(int kind) { return ::schwimmen::schwimmenrow(kind); }
}  // namespace central::menurows
