// The frame passes of the table scene and their stencil and shadow sequences.
#include "tableview/framepasses.h"

#include <GL/gl.h>

#include <cmath>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "tableview/cardsheet.h"
#include "tableview/chippass.h"
#include "tableview/glcalls.h"
#include "tableview/plates.h"
#include "tableview/tableenv.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace glu {


namespace {

korvex::TKVXApplication* app() { return central::links().app; }
bool reduceddetail() { return app() && app()->appopt.detail3d <= 2; }
bool effectsoff() { return app() && app()->appopt.noeffects; }
bool effectson() { return app() && app()->effectson(); }

constexpr GLbitfield kStateBits = GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT;


unsigned picture(EnvPicture p) {
  const TTextureSource* s = texturesource();
  return s ? s->texture(p) : 0;
}

// A picture over the whole view, behind everything: the room, or the floor seen from above
// repeated (s1, s2) times.
void backgroundsprite(unsigned texture, float s1, float s2, bool draw) {
  auto& g = gl();
  g.note("background", static_cast<int>(s1), static_cast<int>(s2));
  const float aspect = windowratio();
  const float z = -1.5f, hh = 1.5f * std::tan(35.25f / 2 * 3.14159265f / 180) * 1.01f, hw = hh * aspect;
  g.matrixmode(GL_MODELVIEW);
  g.loadidentity();
  if (texture) g.bindtexture(texture);
  else g.disable(GL_TEXTURE_2D);
  if (!draw) return;
  g.begin(GL_QUADS);
  g.texcoord(0, 0);
  g.vertex(-hw, -hh, z);
  g.texcoord(s1, 0);
  g.vertex(hw, -hh, z);
  g.texcoord(s1, s2);
  g.vertex(hw, hh, z);
  g.texcoord(0, s2);
  g.vertex(-hw, hh, z);
  g.end();
}

// The room's picture behind the table; `draw` false sets only the state it leaves behind.
void background(bool draw = true) {
  auto& g = gl();
  g.depthmask(false);
  g.color(1, 1, 1, 1);
  g.disable(GL_DEPTH_TEST);
  g.disable(GL_LIGHTING);
  g.enable(GL_TEXTURE_2D);
  if (istopview()) {
    const int room = tableenv().room;
    const float k1 = room == 3 || room == 4 ? 2.0f : 3.0f, k2 = room == 3 ? 2.0f : 3.0f;
    const float f = windowratio() * 0.75f * 1.4f;
    backgroundsprite(picture(EnvPicture::boden), std::nearbyint(k1 * f), std::nearbyint(k2 * f), draw);
  } else {
    backgroundsprite(picture(EnvPicture::out), 1, 1, draw);
  }
  g.enable(GL_DEPTH_TEST);
  g.depthmask(true);
}

// An opaque table top covers half the window: drawn first, it marks its pixels in the
// stencil buffer, and the room's picture then fills only the rest. Both pictures land as
// they would drawn one over the other, with half the texturing. A transparent top shows the
// room through it and is drawn over it.
bool topbeforeroom(bool benchmark) {
  return !benchmark && tableenv().transparenz == 0 && gl().stencilbits() > 0;
}

void markedtop() {
  auto& g = gl();
  g.clear(GL_STENCIL_BUFFER_BIT);
  g.pushattrib(GL_STENCIL_BUFFER_BIT);
  g.enable(GL_STENCIL_TEST);
  g.stencilfunc(GL_ALWAYS, 1, 255);
  g.stencilop(GL_KEEP, GL_KEEP, GL_REPLACE);
  drawscene(1, 0, false, false);
  g.popattrib();
}

void roombesidetop() {
  auto& g = gl();
  g.pushattrib(GL_STENCIL_BUFFER_BIT | GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT |
               GL_TRANSFORM_BIT);
  g.enable(GL_STENCIL_TEST);
  g.stencilfunc(GL_EQUAL, 0, 255);
  g.stencilop(GL_KEEP, GL_KEEP, GL_KEEP);
  background();
  g.popattrib();
}

// Background, table top and light map; the top writes depth unless `depthwrites` is false.
void roomandtop(bool benchmark, bool depthwrites) {
  const bool topfirst = topbeforeroom(benchmark);
  background(!topfirst);
  if (!depthwrites) gl().depthmask(false);
  if (topfirst) {
    markedtop();
    roombesidetop();
  } else {
    drawscene(1, 0, false, benchmark);
  }
  drawscene(1, 1, false, benchmark);
}

// The table top of pass 1 in the given layer.
void drawtabletop(uint8_t layer, bool stencilmark) {
  const TTableEnv& e = tableenv();
  TTablePass p;
  if (layer == 1) {
    p.lightmap = true;
    // Every table multiplies "tischlm.jpg"; a second light map (a Blackjack variant of the
    // first three tables) is never loaded in this edition, so it is not asked for.
    p.top = picture(EnvPicture::tischlm);
  } else {
    p.rs = static_cast<float>(e.tbreite);
    p.rt = static_cast<float>(e.thoehe);
    p.top = picture(EnvPicture::tisch);
    p.edge = picture(EnvPicture::tisch3);
    if (p.edge == 0) p.edge = p.top;
  }
  p.plain = layer == 6 || layer == 7;
  p.stencilmark = layer == 7 && stencilmark;
  p.markorglow = layer == 7 || layer == 8;
  auto& g = gl();
  if (p.top && !p.plain) g.bindtexture(p.top);
  switch (e.rund) {
    case 0: drawsquaretable(p); break;
    case 1: drawroundtable(p); break;
    case 2: drawwavetable(p); break;
    case 3: case 4: case 5: case 6: drawovaltable(p); break;
    default: break;
  }
}

}  // namespace

void enablecap(unsigned cap) {
  const TTableEnv& e = tableenv();
  const bool off = (cap == GL_LIGHTING && e.lightingoff) || (cap == GL_BLEND && e.blendingoff) ||
                   (cap == GL_TEXTURE_2D && e.texturingoff);
  if (off) gl().disable(cap);
  else gl().enable(cap);
}

void setbackgroundgrey(int n) { gl().clearcolor(n / 99.0f, n / 99.0f, n / 99.0f, 0.0f); }

bool iscanastasideview() { return central::tablelook().plates.sidemeldlayer && tableenv().perspective == 2; }

void mirrorstencilon() {
  auto& g = gl();
  g.pushattrib(kStateBits);
  g.colormask(false, false, false, false);
  g.depthmask(false);
  g.clear(GL_STENCIL_BUFFER_BIT);
  g.enable(GL_STENCIL_TEST);
  g.stencilfunc(GL_ALWAYS, 0, 1);
  g.stencilop(GL_KEEP, GL_KEEP, GL_INCR);
}

void mirrorstenciltest() {
  auto& g = gl();
  g.popattrib();
  g.enable(GL_STENCIL_TEST);
  g.stencilfunc(GL_NOTEQUAL, 0, 255);
  g.stencilop(GL_KEEP, GL_KEEP, GL_KEEP);
  g.depthfunc(GL_LEQUAL);
}

void mirrorstenciloff() {
  gl().depthfunc(GL_LEQUAL);
  gl().disable(GL_STENCIL_TEST);
}

void heldbyeye(bool on) { gl().depthrange(0.0, on ? 0.5 : 1.0); }

bool heldseat(int seat) { return seat == 1; }

void shadowpassincr() {
  auto& g = gl();
  g.pushattrib(kStateBits);
  g.depthmask(false);
  g.colormask(false, false, false, false);
  g.clear(GL_STENCIL_BUFFER_BIT);
  g.frontface(GL_CW);
  enablecap(GL_CULL_FACE);
  enablecap(GL_STENCIL_TEST);
  g.stencilfunc(GL_ALWAYS, 0, 1);
  g.stencilop(GL_KEEP, GL_KEEP, GL_INCR);
  tvs().shadowfrontpass = true;
}

void shadowpassdecr() {
  gl().stencilfunc(GL_ALWAYS, 0, 1);
  gl().stencilop(GL_KEEP, GL_KEEP, GL_DECR);
  tvs().shadowfrontpass = false;
}

void shadowmaskon() {
  auto& g = gl();
  g.popattrib();
  g.depthfunc(GL_EQUAL);
  enablecap(GL_STENCIL_TEST);
  g.stencilfunc(GL_NOTEQUAL, 0, 255);
  g.stencilop(GL_KEEP, GL_KEEP, GL_KEEP);
  g.disable(GL_LIGHT0);
}

void shadowmaskoff() {
  enablecap(GL_LIGHT0);
  gl().disable(GL_STENCIL_TEST);
}

namespace {

void shadowquad(float x0, float y0, float ex, float ey) {
  auto& g = gl();
  g.translate(-0.44f, -3.6f, -2.6f);
  g.translate(0, 2.4f, 0.2f);
  g.translate(-1.62f, 3.15f, -2.57f);
  g.begin(GL_TRIANGLE_FAN);
  g.texcoord(0.5f, 0.5f);
  g.vertex(x0 + ex / 2, y0 + ey / 2, 0);
  g.texcoord(0, 1);
  g.vertex(x0, y0, 0);
  g.texcoord(0, 0);
  g.vertex(x0, y0 + ey, 0);
  g.texcoord(1, 0);
  g.vertex(x0 + ex, y0 + ey, 0);
  g.texcoord(1, 1);
  g.vertex(x0 + ex, y0, 0);
  g.texcoord(0, 1);
  g.vertex(x0, y0, 0);
  g.end();
}

bool wideaspect() {
  if (!app()) return false;
  const auto& o = app()->appopt;
  return o.mode169 || o.mode1610 || o.modefree;
}

}  // namespace

void shadowquadscreen() {
  auto& g = gl();
  g.matrixmode(GL_MODELVIEW);
  g.loadidentity();
  g.enable(GL_BLEND);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  g.disable(GL_TEXTURE_2D);
  g.color(0, 0, 0, 0.04f);
  if (wideaspect()) shadowquad(-5.95056f, 1.9775f, 12.936f, -6.525f);
  else shadowquad(-1.2936f, 1.325f, 6.468f, -6.525f);
}

void shadowquadtable() {
  auto& g = gl();
  setcamera();
  enablecap(GL_BLEND);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  g.color(0, 0, 0, tableenv().gray / 99.0f);
  g.disable(GL_TEXTURE_2D);
  float x0 = -0.16632f, ex = 25.16976f;
  const float ey = istopview() ? -10.44f : -8.7f;
  if (wideaspect() && app()) {
    ex *= app()->aspectvalue(1.35f, 1.3f, 1.0f);
    x0 -= ex * app()->aspectvalue(0.126f, 0.12f, 0.0f);
  }
  shadowquad(x0, 0.02f, ex, ey);
}

double lowestshadowreceiver() {
  // The edge bands hang 0.2 below the top.
  return -0.3;
}

void volumesbelowtablecut(bool on) {
  auto& g = gl();
  tvs().volumescut = on;
  if (!on) {
    g.disable(GL_CLIP_PLANE0);
    return;
  }
  tabletransform();
  const double below[4] = {0, 0, 1, -lowestshadowreceiver()};
  g.clipplane(GL_CLIP_PLANE0, below);
  g.enable(GL_CLIP_PLANE0);
}

void volumesuncut(bool on) {
  if (!tvs().volumescut) return;
  if (on) gl().disable(GL_CLIP_PLANE0);
  else gl().enable(GL_CLIP_PLANE0);
}

void drawscene(uint8_t pass, uint8_t layer, bool stencilmark, bool benchmark) {
  auto& g = gl();
  g.note("scene", pass, layer);
  if (benchmark) {
    setcamera();
    g.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (app()) {
      app()->drawtext({.text = "1234567890", .x = 0, .y = 0});
    }
    return;
  }
  switch (pass) {
    case 1:
      setcamera();
      if (layer == 0) {
        enablecap(GL_TEXTURE_2D);
        g.color(1, 1, 1, 1);
        g.disable(GL_BLEND);
      } else if (layer == 1) {
        g.disable(GL_LIGHTING);
        enablecap(GL_TEXTURE_2D);
        enablecap(GL_BLEND);
        g.blendfunc(GL_DST_COLOR, GL_SRC_COLOR);
        g.color(1, 1, 1, 1);
        g.disable(GL_DEPTH_TEST);
      } else if (layer == 6 || layer == 7) {
        g.disable(GL_TEXTURE_2D);
        g.color(1, 1, 1, 1);
        g.disable(GL_BLEND);
        g.disable(GL_LIGHTING);
      }
      drawtabletop(layer, stencilmark);
      enablecap(GL_LIGHTING);
      enablecap(GL_DEPTH_TEST);
      break;
    case 2:
      if (layer == 2) {
        tvs().simplecards = false;
        tvs().drawlayer = 0;
      } else if (layer == 4) {
        tvs().simplecards = reduceddetail();
        tvs().drawlayer = 4;
      } else if (layer == 6 || layer == 7) {
        tvs().simplecards = true;
        tvs().drawlayer = 1;
      } else if (layer == 8) {
        tvs().simplecards = false;
        tvs().drawlayer = 3;
      }
      drawstacks(0);
      if (layer == 4 && iscanastasideview()) g.clear(GL_DEPTH_BUFFER_BIT);
      // The pick names the chip piles the pointer lifts after the cards.
      if (layer == 7) drawchips(1);
      break;
    case 3:
      // Chips: only the chip games have them.
      if (!central::tablelook().plates.chips) break;
      if (layer == 2) tvs().drawlayer = 0;
      else if (layer == 4) tvs().drawlayer = 4;
      else if (layer == 8) tvs().drawlayer = 3;
      drawchips(layer == 4 ? 4 : layer == 8 ? 3 : 0);
      break;
    case 4:
      tvs().simplecards = reduceddetail();
      tvs().drawlayer = 2;
      drawstacks(0);
      drawchips(2);
      break;
    case 5:
      if (central::screenmode() != 0 && effectson()) shadowquadscreen();
      else shadowquadtable();
      break;
    case 7:
      // The overlays: the labels over the cards, every seat's badges, name and plate, then the
      // last-trick stack.
      tvs().drawlayer = 6;
      drawoverlabels();
      drawseatoverlays();
      tvs().drawlayer = 6;
      if (!lasttrickshown()) drawstacks(17);
      break;
    default:
      break;
  }
}

namespace {

// Hands the passes drawn so far to the rasteriser. A software rasteriser sorts a frame's
// triangles into tiles on this thread and draws the tiles on its own threads only once it is
// handed them, at the latest when the frame is shown; handed over early, its threads draw
// these passes while this thread works out the triangles of the next ones. The room and the
// table top keep the rasteriser busy and this thread idle; the mirror image and the stacks,
// with the chips' many small triangles, the other way round.
void handover() { gl().flush(); }

void drawpasses(uint8_t mode, bool benchmark) {
  auto& g = gl();
  // The labels over the cards are this frame's own.
  tvs().overlabels.clear();
  const TTableEnv& e = tableenv();
  bool mirror = (mode == 5 || mode == 4) && e.paramloaded;
  bool shadows = mode == 5 || mode == 2;
  if (effectsoff()) mirror = shadows = false;
  if (e.reflection == 0) mirror = false;

  if (mode == 1) {
    drawscene(2, 7, false, benchmark);
    return;
  }
  if (!mirror) {
    roomandtop(benchmark, true);
    handover();
  } else {
    roomandtop(benchmark, false);
    handover();
    g.depthmask(true);
    mirrorstencilon();
    drawscene(1, 7, true, benchmark);
    mirrorstenciltest();
    drawscene(3, 4, false, benchmark);
    tvs().mirrorsign = -1.0f;
    drawscene(2, 4, false, benchmark);
    tvs().mirrorsign = 1.0f;
    mirrorstenciloff();
    g.colormask(false, false, false, false);
    drawscene(1, 6, false, benchmark);
    g.colormask(true, true, true, true);
    handover();
  }
  drawscene(2, 2, false, benchmark);
  drawscene(3, 2, false, benchmark);
  if (shadows) {
    shadowpassincr();
    volumesbelowtablecut(true);
    drawscene(4, 2, false, benchmark);
    shadowpassdecr();
    drawscene(4, 2, false, benchmark);
    volumesbelowtablecut(false);
    shadowmaskon();
    g.disable(GL_DEPTH_TEST);
    if (effectson()) {
      g.drawbuffer(GL_AUX0);
      g.clearcolor(1, 1, 1, 1);
      g.clear(GL_COLOR_BUFFER_BIT);
      g.clearcolor(0, 0, 0, 1);
      drawscene(5, 2, false, benchmark);
      g.drawbuffer(GL_BACK);
    } else {
      drawscene(5, 2, false, benchmark);
    }
    enablecap(GL_DEPTH_TEST);
    shadowmaskoff();
    if (effectson() && app()) app()->blureffect(1);
  }
  if (e.text3d) {
    g.depthfunc(GL_LEQUAL);
    if (!lasttrickshown()) drawscene(7, 2, false, benchmark);
  }
}

}  // namespace

void drawframe(uint8_t mode, bool benchmark) {
  // The framework's fog begins 12 units from the eye; the table scene lies within 8, where
  // fog leaves every colour as it is. The rasteriser would still work it out for every pixel
  // of every pass, so the table is drawn without it.
  auto& g = gl();
  const bool fog = mode != 1 && g.isenabled(GL_FOG);
  if (fog) g.disable(GL_FOG);
  drawpasses(mode, benchmark);
  if (fog) g.enable(GL_FOG);
}

}  // namespace glu
