// The plate badges: the small square pictures beside a seat's name plate (its party or turn
// picture, the contract's suit, tout, the announcements and special tricks), and the
// forehand note of the game that has one.
#include <GL/gl.h>

#include <cmath>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/plates.h"
#include "tableview/tableenv.h"
#include "tableview/tablegeometry.h"
#include "tableview/tableview.h"

namespace glu {

namespace {

korvex::TKVXApplication* app() { return central::links().app; }

constexpr float v = 1.0f / 639;

int roundi(double x) { return static_cast<int>(std::nearbyint(x)); }

const central::TPlateLook& look() { return central::tablelook().plates; }

// The view from above with the game's flat plates.
bool flattop() { return look().top == central::TPlateTop::flat && istopview(); }

int32_t picture(const std::string& file) {
  return central::form().picture(file);
}

bool forehandnow(int seat) {
  const auto& h = central::currenthooks().forehandnow;
  return h && h(seat);
}

int announcementstate() {
  const auto& h = central::currenthooks().announcementstate;
  return h ? h() : 0;
}

// The seat's badge element: visible, fade level and picture; all empty without one.
struct TBadgeElement {
  bool visible = false;
  float alpha = 0;
  int32_t texture = 0;
};
TBadgeElement badgeelement(int seat) {
  TBadgeElement b;
  const korvex::TKVXApplication* a = app();
  const central::TPanelIds& ids = central::panelids();
  if (!a || seat < 1 || seat > 10 || !a->diags.valid(ids.ipanel)) return b;
  const int e = ids.seatbadge[seat];
  if (e < 1 || e > a->dialog(ids.ipanel).count) return b;
  const auto& el = a->element(ids.ipanel, e);
  b.visible = a->isvisible(ids.ipanel, e);
  b.alpha = el.fade.level;
  b.texture = el.texture;
  return b;
}

// The lift of the badge row by the game's look.
void badgelift(int seat) {
  const auto& lift = look().badgelift;
  if (!lift) return;
  const auto [x, y] = lift(seat, playercount());
  if (x != 0 || y != 0) gl().translate(x * v, y * v, 0);
}

// The forehand note above the seat's badges: "Sie spielen auf" for the local player, who
// sees it only until the announcements have gone further, "Spielt auf" for the others.
void forehandnote(int seat) {
  if (!forehandnow(seat) || (seat == 1 && announcementstate() >= 2)) return;
  auto& g = gl();
  TPlateCalls& c = platecalls();
  transformtoplate(seat);
  c.setfont(2);
  // The player's own note stands with the badge row beside the hand (which makes room for
  // it), not over the cards.
  if (seat == 1) badgelift(seat);
  badgeanchor(seat);
  float colour[4];
  c.labelcolour(colour);
  const bool own = seat == 1;
  const std::string text = own ? "Sie spielen auf" : "Spielt auf";
  g.disable(GL_TEXTURE_2D);
  g.disable(GL_LIGHTING);
  enablecap(GL_BLEND);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  g.color(colour[0], colour[1], colour[2], colour[3]);
  if (own) {
    g.depthmask(false);
    g.translate(-45 * v, -30 * v, 0);
    c.panel(0, 1.0f, 26, roundi(c.textwidth(text + "    ") * 13.695));
    g.translate(0, 2 * v, 0);
  } else {
    g.translate(-45 * v, 270 * v, 0);
    c.panel(0, 1.0f, 42, roundi(c.textwidth(text + "    ") * 24.9));
    g.translate(0, 3 * v, 0);
  }
  enablecap(GL_TEXTURE_2D);
  c.bindfont();
  g.color(1, 1, 1, 1);
  c.text3d(text, own ? 0.44f : 0.8f, 1.0f);
}

// The row of the trick games: the main picture and the game's badges after it, centred on
// the anchor by the places the row takes.
void badgerow(int seat, const TBadgeElement& main, float alpha) {
  auto& g = gl();
  TPlateCalls& c = platecalls();
  const TBadgeSize size = badgeanchor(seat);
  if (look().ownrowshrinks && seat == 1) {
    if (forehandnow(1) || (announcementstate() > 1 && central::cg().gs.menuopen != 0)) g.translate(0, 30 * v, 0);
    g.translate(9 * v, 0, 0);
    c.scale(0.86f, 0.86f, 0.86f);
  }
  central::TPlateBadgeRow row;
  if (const auto& h = central::currenthooks().platebadges) h(seat, row);
  // Seat 1's row stands beside its hand (the game's lift puts the anchor there): it starts at
  // the anchor and climbs in two columns, so that however many badges it holds, none reaches
  // over the cards.
  const bool beside = seat == 1;
  const float half = beside ? 0.0f : static_cast<float>(row.count * size.step) / 2;
  if (isstackedbadgeseat(seat)) g.translate(0, (10 - half) * v, 0);
  else g.translate(-half * v, 10 * v, 0);
  g.depthmask(false);
  if (main.texture > 0) c.quad(main.texture, size.side, alpha);
  int place = 0;
  for (const central::TPlateBadge& b : row.items) {
    if (!b.overlay && beside) {
      const float step = static_cast<float>(size.step) * v;
      if (++place % 2 == 1) g.translate(step, 0, 0);
      else g.translate(-step, step, 0);
    } else if (!b.overlay) {
      nextbadgeplace(seat, size);
    }
    if (b.texture > 0) c.quad(b.texture, size.side, alpha);
    if (b.mark) drawbadgemark(alpha);
  }
  g.depthmask(true);
}

// The single picture of the other games, twice (mirrored) while the hand lies open.
void singlepicture(int seat, const TBadgeElement& main, float alpha) {
  auto& g = gl();
  TPlateCalls& c = platecalls();
  int width = 90, height = 108;
  if (look().smallbadge) {
    const double k = istopview() ? 0.75 : 0.87;
    width = roundi(width * k);
    height = roundi(height * k);
    if (seat == 1) g.translate(0, 7.0f / 639, 0);
    g.translate(0, 0.3f * static_cast<float>(width) / 639, 0);
  } else {
    g.translate(-0.3f * 90 / 639, 0.3f * 90 / 639, 0);
  }
  if (istopview()) {
    if (look().top != central::TPlateTop::flat) {
      g.rotate(-40, 1, 0, 0);
    } else if (seat == 2) {
      g.rotate(-45, 1, 0, 0);
      g.translate(-40.0f / 639, 0, 0);
    } else if (seat == 3) {
      g.rotate(-45, 1, 0, 0);
      g.rotate(-10, 0, 0, 1);
      g.translate(-80.0f / 639, 50.0f / 639, 0);
    }
  }
  const int side = main.texture == picture("dran.jpg") ? width : height;
  const bool flat = flattop();
  const bool open = showhandopen(seat);
  const bool moving = stacks()[seat].stackmotion.active != 0;
  if (!open || moving || flat) c.quad(main.texture, side, alpha);
  if ((open || moving) && !flat) {
    g.translate(100.0f / 639, 0, -0.12f);
    c.quad(main.texture, -side, alpha);
  }
}

}  // namespace

bool isstackedbadgeseat(int seat) {
  return (seat == 2 || seat == 4) && istopview() && look().top == central::TPlateTop::crossed;
}

TBadgeSize badgeanchor(int seat) {
  auto& g = gl();
  TBadgeSize size;
  if (seat == 1) {
    g.translate(0, 270 * v, 70 * v);
    size.side = roundi(size.side * 0.8);
    size.step = roundi(size.step * 0.8);
    if (look().ownbadgeraise != 0) g.translate(0, look().ownbadgeraise * v, 0);
  } else {
    g.translate(-5 * v, 30 * v, 0);
    if (seat == 2 || seat == 3) g.translate(-25 * v, 40 * v, 0);
  }
  if (central::cg().gs.tutorial != 0 && look().badgerow) enablecap(GL_DEPTH_TEST);
  if (istopview() && look().top == central::TPlateTop::crossed) {
    if (seat == 3) {
      g.rotate(-45, 1, 0, 0);
      g.rotate(17, 0, 1, 0);
      g.translate(0, 50 * v, 0);
    } else if (seat == 2) {
      g.rotate(-90, 1, 0, 0);
      g.rotate(-86, 0, 0, 1);
      g.rotate(15, 1, 0, 0);
      g.translate(-13 * v, 70 * v, 0);
    } else if (seat == 4) {
      g.rotate(-90, 1, 0, 0);
      g.rotate(93, 0, 0, 1);
      g.rotate(15, 1, 0, 0);
      g.translate(-40 * v, -40 * v, 0);
    }
  }
  if (seat == 1) g.translate(0, 10 * v, 0);
  return size;
}

void nextbadgeplace(int seat, const TBadgeSize& size) {
  auto& g = gl();
  if (isstackedbadgeseat(seat)) g.translate(0, static_cast<float>(size.step + look().badgecolumngap) * v, 0);
  else g.translate(static_cast<float>(size.step) * v, 0, 0);
}

void drawbadgemark(float alpha) {
  auto& g = gl();
  g.translate(15 * v, -30 * v, 2 * v);
  platecalls().quad(picture("f_x.jpg"), 70, alpha);
  g.translate(-15 * v, 30 * v, -2 * v);
}

void drawplatebadges(int seat, int offset) {
  if (!tableenv().text3d || !look().badges) return;
  forehandnote(seat);
  const TBadgeElement main = badgeelement(seat);
  const bool rowgame = look().badgesalways;
  if (!rowgame && !main.visible) return;
  // An element without a picture shows nothing (never a blank square).
  if (!look().badgerow && main.texture <= 0) return;
  auto& g = gl();
  transformtoplate(seat);
  float alpha = main.alpha;
  badgelift(seat);
  g.translate(static_cast<float>(offset) * v, 0, 0);
  if (seat >= 1 && seat <= typen::maxstacks && stacks()[seat].stackmotion.active != 0 && !flattop()) {
    const float p = stacks()[seat].stackmotion.progress;
    alpha *= p < 0.5f ? 1 - 2 * p : 2 * p - 1;
  }
  g.disable(GL_LIGHTING);
  enablecap(GL_TEXTURE_2D);
  enablecap(GL_BLEND);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  g.color(1, 1, 1, alpha);
  if (look().badgerow) badgerow(seat, main, alpha);
  else singlepicture(seat, main, alpha);
  enablecap(GL_LIGHTING);
}

}  // namespace glu
