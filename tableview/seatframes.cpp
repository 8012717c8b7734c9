// The frames beside a seat in which its name, its plate and its badges are drawn, the one
// label on a framed panel, the framework layer of the plates, and the overlay pass's loop
// over the seats.
#include <GL/gl.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/outside.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool_seatnames.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "framework/ui.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/plates.h"
#include "tableview/viewstate.h"
#include "tableview/tableenv.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"

namespace glu {

namespace {

korvex::TKVXApplication* app() { return central::links().app; }

constexpr float u = 1.0f / 502;
constexpr float v = 1.0f / 639;

int roundi(double x) { return static_cast<int>(std::nearbyint(x)); }

bool netgame() { return central::net().isnetgame(); }

// The framework's own drawing; headless (no application) nothing is drawn and texts have no
// width.
TPlateCalls& frameworkcalls() {
  static TPlateCalls calls;
  return calls;
}

// The start of both frames: the camera and the table's slant.
void seatframestart() {
  auto& g = gl();
  setcamera();
  g.translate(-1.196f, -0.405f, -2.6f);
  g.translate(0, 0.12f, 0);
  g.rotate(35, 1, 0, 0);
}

}  // namespace

// --- the framework layer --------------------------------------------------------------------

void TPlateCalls::panel(int variant, float alpha, int height, int width) {
  if (app()) app()->drawpanel(0, 0, width, height, 20, alpha, static_cast<uint8_t>(variant));
}
void TPlateCalls::text3d(const std::string& text, float size, float alpha) {
  if (app()) app()->drawtext3d(text, size, alpha, 0);
}
void TPlateCalls::quad(int32_t texture, int side, float alpha) {
  if (app()) app()->drawscreenquad(texture, side, 0, 0, alpha, side);
}
float TPlateCalls::textwidth(const std::string& text) { return app() ? app()->textwidth(text, false) : 0.0f; }
void TPlateCalls::bindfont() {
  if (app()) app()->bindfonttexture();
}
void TPlateCalls::setfont(int font) { ui::fonts().curfont = font; }
void TPlateCalls::scale(float x, float y, float z) { glScalef(x, y, z); }
void TPlateCalls::labelcolour(float rgba[4]) {
  const auto* a = app();
  for (int i = 0; i < 4; ++i)
    rgba[i] = a ? a->appopt.colours[korvex::TKVXOptions::textnormal][static_cast<size_t>(i)] : 1.0f;
}

TPlateCalls& platecalls() {
  TPlateCalls* const c = tvs().platecalls;
  return c ? *c : frameworkcalls();
}
void setplatecalls(TPlateCalls* calls) { tvs().platecalls = calls; }

// --- frames ---------------------------------------------------------------------------------

void transformtoseat(int seat) {
  auto& g = gl();
  seatframestart();
  const TTablePlace p = kvx_getplayerpos(seat, 1);
  float x = p.x, y = p.y, z = p.z;
  const central::TPlateLook& l = central::tablelook().plates;
  if (l.seatsbyorder && playercount() > 0)
    z = z - 20 - static_cast<float>(playercount() - seat) * 60 / static_cast<float>(playercount());
  y -= l.seatraise;
  const bool open = showhandopen(seat);
  g.translate((open ? x + 180 : x) * u, -y * u, z * u);
  g.rotate(-90, 1, 0, 0);
  if (!open) {
    g.translate(0, (x - 1100) * 0.12f * u, 0);
    if (x < 800) g.translate((800 - x) * 0.12f * u, 0, 0);
  }
  g.translate(-160 * u, -180 * u, -90 * u);
  if (l.seat2shift != 0 && seat == 2) g.translate(l.seat2shift * u, 0, 0);
  if (l.fourseatframes) {
    const bool top = istopview();
    if (netgame() || top) {
      if (top && seat == 3) g.translate(5 * u, 0, -33 * u);
      else g.translate(0, 0, -55 * u);
    }
    if (top) {
      if (seat == 2) {
        g.translate(70 * u, -80 * u, 0);
        g.rotate(-16, 1, 0, 0);
      } else if (seat == 3) {
        g.translate(-40 * u, 0, 0);
      } else if (seat == 4) {
        g.translate(60 * u, 0, 0);
        g.rotate(-16, 1, 0, 0);
      }
    }
  }
}

void transformtoplate(int seat) {
  auto& g = gl();
  seatframestart();
  const TTablePlace p = kvx_getplayerpos(seat, 1);
  g.translate(p.x * u, -p.y * u, p.z * u);
  g.rotate(p.a - 15, 1, 0, 0);
  const bool turn = central::tablelook().plates.sideplatesturn;
  if (turn && seat == 2) {
    g.rotate(0.95f * p.b + 6, 0, 1, 0);
    g.translate(0, -0.03f, 0);
  } else if (turn && seat == 4) {
    g.rotate(1.04f * p.b + 6, 0, 1, 0);
    g.translate(0, 0.03f, 0);
  } else if (seat != 1) {
    g.rotate(p.b, 0, 1, 0);
  }
  if (seat == 1) g.translate(70 * u, -105 * u, 0);
  else g.translate(130 * u, -105 * u, -10 * u);
  const auto& angle = central::currenthooks().seatangle;
  const bool arc = central::tablelook().plates.arcplates && angle;
  // Round the bank's arc the human's hand keeps its place before him; its plate stands at
  // the left of the hand, clear of its cards.
  if (arc && seat == 1) g.translate(-170 * u, -60 * u, 0);
  if (!arc || seat == 1) {
    if (seat > 1) g.rotate(180, 0, 1, 0);
    return;
  }
  // Seats on an arc round the bank: the plate lies before the seat, turned by its angle.
  g.rotate(90, 1, 0, 0);
  g.rotate(-20, 1, 0, 0);
  g.rotate(-35, 0, 1, 0);
  g.rotate(-10, 1, 0, 0);
  g.translate(-0.3f, 0, 0);
  g.translate(0, 0.04f - (angle(seat) - 95) * 1.1f * v, 0);
  if (seat == central::bankseat()) g.translate(0.1f, 0.05f, 0);
  // The seats near the bank sit far back: their plates grow, up to a half, so that they
  // read as well as the near ones.
  const float far = 1.0f - std::min(std::abs(angle(seat) - 95.0f) / 115.0f, 1.0f);
  const double k = 1 + far / 2;
  const double grow[16] = {k, 0, 0, 0, 0, k, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  g.multmatrix(grow);
}

void draw3dtext(const std::string& text, int kind, bool seatstyle, float alpha) {
  if (!tableenv().text3d) return;
  auto& g = gl();
  TPlateCalls& c = platecalls();
  c.setfont(2);
  g.translate(0.08f, 0.15f, 0.07f);
  g.rotate(seatstyle || central::tablelook().plates.steeptexts ? 60.0f : 45.0f, 1, 0, 0);
  float s = 0.6f * 1.05f;
  g.disable(GL_TEXTURE_2D);
  enablecap(GL_BLEND);
  g.disable(GL_LIGHTING);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  float colour[4];
  c.labelcolour(colour);
  g.color(colour[0], colour[1], colour[2], colour[3] * alpha);
  std::string t = text;
  if (!t.empty() && t[0] == '!') {
    t.erase(0, 1);
    g.translate(-c.textwidth(t) * 0.018f, 0, 0);
  }
  const float width = c.textwidth(t);
  const float p = seatstyle ? (width * 0.07f + 0.12f) * s : (width * 0.07f + 0.1f) * s * 0.97f;
  if (kind == 77) {
    g.rotate(180, 0, 1, 0);
    g.rotate(-75, 1, 0, 0);
    g.translate(-80 * v, 0, 0);
  }
  keepplateinside(p - 8.0f / 497);
  c.panel(0, alpha, roundi(s * 67.5 * 0.88), roundi(p * 497 - 8));
  g.disable(GL_LIGHTING);
  enablecap(GL_TEXTURE_2D);
  enablecap(GL_BLEND);
  g.color(1, 1, 1, alpha);
  c.bindfont();
  if (seatstyle) g.translate(0.009f, 0.004f, 0);
  s *= 1.05f;
  c.text3d(t, s, alpha);
  enablecap(GL_LIGHTING);
  g.depthfunc(GL_LEQUAL);
  if (kind == 77) {
    g.translate(80 * v, 0, 0);
    g.rotate(75, 1, 0, 0);
    g.rotate(-180, 0, 1, 0);
  }
}

void drawoverlabels() {
  std::vector<TOverLabel>& labels = tvs().overlabels;
  if (!tableenv().text3d || labels.empty()) {
    labels.clear();
    return;
  }
  auto& g = gl();
  TPlateCalls& c = platecalls();
  g.matrixmode(GL_MODELVIEW);
  g.disable(GL_LIGHTING);
  g.disable(GL_DEPTH_TEST);
  g.depthmask(false);
  enablecap(GL_BLEND);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const TOverLabel& l : labels) {
    // The label frame's size at its place, its axes turned toward the eye.
    const double* m = l.frame;
    const double k = (std::hypot(m[0], m[1], m[2]) + std::hypot(m[4], m[5], m[6])) / 2;
    const double upright[16] = {k, 0, 0, 0, 0, k, 0, 0, 0, 0, k, 0, m[12], m[13], m[14], 1};
    g.pushmatrix();
    g.loadmatrix(upright);
    c.setfont(2);
    const float s = 0.6f * 1.05f;
    const float p = (c.textwidth(l.text) * 0.07f + 0.1f) * s * 0.97f;
    const int height = roundi(s * 67.5 * 0.88), width = roundi(p * 497 - 8);
    // The panel centred on the place.
    g.translate(-0.5f * static_cast<float>(width) / 497, 0.5f * static_cast<float>(height) / 497, 0);
    g.disable(GL_TEXTURE_2D);
    float colour[4];
    c.labelcolour(colour);
    g.color(colour[0], colour[1], colour[2], colour[3]);
    c.panel(0, 1.0f, height, width);
    enablecap(GL_TEXTURE_2D);
    g.color(1, 1, 1, 1);
    c.bindfont();
    c.text3d(l.text, s * 1.05f, 1.0f);
    g.popmatrix();
  }
  labels.clear();
  g.depthmask(true);
  enablecap(GL_DEPTH_TEST);
  g.depthfunc(GL_LEQUAL);
}

void drawseatoverlays() {
  if (!tableenv().text3d) return;
  auto& g = gl();
  g.note("overlays", central::cg().players, 0);
  for (int seat = 1; seat <= central::cg().players && seat <= 10; ++seat) {
    // The human's badge and plate lie on the held hand, in its depth range.
    const bool held = heldseat(seat);
    if (held) heldbyeye(true);
    drawplatebadges(seat, 0);
    if (central::tablelook().plates.seatnames) gtool::drawseatname(seat);
    drawnameplate(seat);
    if (held) heldbyeye(false);
  }
  drawspeechbubbles();
}

}  // namespace glu
