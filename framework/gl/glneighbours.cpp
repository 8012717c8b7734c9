// The table view's link: the table view library sits above the framework and hands in its
// mode and its scene when it is wired; until then the mode is 0 and the scene draws nothing.
#include "framework/gl/glneighbours.h"

#include <utility>

#include "framework/kvxstate.h"

namespace korvex::glneighbours {

int tableviewmode() { return kvx().tablemode ? kvx().tablemode() : 0; }
void drawscene(int mode, int a, int b, int c) {
  if (kvx().tablescene) kvx().tablescene(mode, a, b, c);
}
void settableview(std::function<int()> mode, std::function<void(int, int, int, int)> scene) {
  kvx().tablemode = std::move(mode);
  kvx().tablescene = std::move(scene);
}

}  // namespace korvex::glneighbours
