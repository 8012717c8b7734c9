// Mau Mau's status panel: the pending penalty (one draw or skip mark per stacked card, at
// most eight), else the suit to follow (the wished suit on the wish card), the direction of
// play and whose turn it is.
#include <algorithm>

#include <string>

#include "core/central.h"
#include "core/envparam.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "games/maumau/maumau.h"

namespace maumau {

namespace {

// The panel's pictures of the picture folder.
constexpr const char* drawpicture = "ziehen.jpg";
constexpr const char* skippicture = "aussetz.jpg";
constexpr const char* directionpicture[2] = {"f_richtung1.jpg", "f_richtung2.jpg"};

// The direction of play stands in the lower left corner, above the row of the wish buttons;
// the marks stand in a column over it, the first lowest, where the suit to follow shows when
// no mark does.
constexpr central::TStatusPlace directionplace{16, 470, 60, 55};
central::TStatusPlace markplace(int i) { return {16, 415 - 55 * (i - 1), 60, 55}; }

}  // namespace

TStatusMarks statusmarks() {
  TMaumauBlock& b = block();
  const central::TGameState& g = central::cg().gs;
  TStatusMarks m;
  if (g.phase != central::kPhasePlay || g.substep == spOver) return m;
  if (cardrole(piletop()) != roleWish) b.wishsuit = 0;
  if (b.penaltykind == roleDraw || b.penaltykind == roleSkip) {
    m.penalties = std::clamp(int(b.penalty), 0, 8);
    m.kind = b.penaltykind;
  }
  if (m.penalties == 0 && cardcount(pile) > 0) m.suit = glu::suittofollow();
  m.direction = b.direction == 2 ? 2 : 1;
  m.seat = g.akspieler;
  return m;
}

void drawstatus() {
  const TStatusMarks m = statusmarks();
  central::turnmarker(m.seat, players());
  const central::TPanelIds& ids = central::panelids();
  central::IForm& form = central::form();
  const int mark = form.picture(m.kind == roleSkip ? skippicture : drawpicture);
  for (int i = 1; i <= 8; ++i) central::statuspicture(i, mark, i <= m.penalties, markplace(i));
  // The suit's picture of the card-face style in play (the first style's French suits, the
  // others' German ones).
  const int style = envparam().deck == 1 ? 1 : 2;
  for (int s = 1; s <= 4; ++s)
    central::statuspicture(ids.gametypepic[s], form.picture("f" + std::to_string(style) + std::to_string(s) + ".jpg"),
                           s == m.suit, markplace(1));
  // The panel's further game-type pictures belong to other games.
  for (const int k : {5, 10, 11, 12}) central::statuspicture(ids.gametypepic[k], ids.gametypetexture[k], false);
  for (int k = 1; k <= 2; ++k)
    central::statuspicture(ids.markerpic[k], form.picture(directionpicture[k - 1]), m.seat != 0 && k == m.direction,
                           directionplace);
}

}  // namespace maumau
