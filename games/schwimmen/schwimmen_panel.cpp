// Schwimmen's status panel: the knock mark once a seat knocked, else one pass mark for each
// pass in a row, and whose turn it is.
#include <algorithm>

#include "core/central.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "games/schwimmen/schwimmen.h"

namespace schwimmen {

namespace {

constexpr const char* knockpicture = "f_klopft.jpg";
constexpr const char* passpicture = "f_schiebt.jpg";

// The marks stand in a column over the lower left corner, the first lowest.
central::TStatusPlace markplace(int i) { return {16, 470 - 55 * (i - 1), 60, 55}; }

}  // namespace

TPanelMarks panelmarks() {
  const central::TGameState& g = central::cg().gs;
  const central::TSchwimmenBlock& b = block();
  TPanelMarks m;
  if (g.phase != phPlay || g.substep >= ssKnack) return m;
  m.knocked = b.knocked != 0;
  m.passes = m.knocked ? 0 : std::clamp(int(b.passcount), 0, 8);
  m.seat = g.akspieler;
  return m;
}

void updatepanel() {
  const TPanelMarks m = panelmarks();
  central::turnmarker(m.seat, players());
  const int knock = central::form().picture(knockpicture), pass = central::form().picture(passpicture);
  // The panel's game-type and marker pictures belong to other games.
  const central::TPanelIds& ids = central::panelids();
  for (const int k : {1, 2, 3, 4, 5, 10, 11, 12}) central::statuspicture(ids.gametypepic[k], ids.gametypetexture[k], false);
  for (int k = 1; k <= 2; ++k) central::statuspicture(ids.markerpic[k], ids.markertexture[k], false);
  for (int i = 1; i <= 8; ++i) {
    const bool shown = m.knocked ? i == 1 : i <= m.passes;
    central::statuspicture(i, m.knocked ? knock : pass, shown, markplace(i));
  }
}

}  // namespace schwimmen
