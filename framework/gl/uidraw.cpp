/*
 * Draws bitmap-font glyphs and framed panels with immediate-mode OpenGL. Loading puts texture
 * names into the tables behind fonts(), and drawing reads them there, so it has to come first. The
 * shapes are computed elsewhere: drawglyph asks glyphgeometry, and drawsurface turns the dialog's
 * facts into a plan that ninepiece cuts into a grid. A plan with blur runs blurbehind before the
 * frame, which copies the screen through grabscreen into the second screen texture. Glyphs are
 * placed by the current model view, which drawglyph moves on for the next one.
 */
#include "framework/gl/uidraw.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/korvex.h"
#include "framework/ui.h"
#include "framework/uigeometry.h"
#include "platform/sys/files.h"

namespace ui {

namespace {

std::string korvexfolder() { return sys::data_folder() + "korvex/"; }

// The pulse of float slot k: sin(2 x slot degrees).
float pulse(const korvex::TKVXApplication& app, int k) {
  // Doubling the angle makes the wave repeat every 180 slot degrees: slot 45 gives 1, slot 90
  // gives 0 and slot 135 gives -1.
  return static_cast<float>(std::sin(2.0 * app.getslot(k) * 3.14159 / 180.0));
}

}  // namespace

void loadsurfaces(korvex::TKVXApplication& app) {
  for (int n = 0; n < kSurfaces; ++n) {
    const std::string file = korvexfolder() + "surface" + std::to_string(n) + ".bmp";
    // A surface without a file keeps the number it had, and drawsurface draws no frame for a
    // number of 0 or less.
    if (sys::file_exists(file)) app.gettexture(fonts().surface[static_cast<size_t>(n)], file, -1, 0);
  }
}

void loadfontsandsurfaces(korvex::TKVXApplication& app) {
  // buildfont sets curfont before it loads, so a font that has a texture keeps its name.
  fonts().fonttextureloader = [&app](const std::string& name) {
    // This is a copy of the font's slot: gettexture can reuse the name in it, but the resulting
    // name gets back to the caller only as the return value.
    int32_t texture = fonts().fonttex[static_cast<size_t>(fonts().curfont)];
    return app.gettexture(texture, korvexfolder() + name + ".bmp", -1, 0);
  };
  buildfonts();
  // The loader holds a reference to app, so it is dropped as soon as the fonts are built.
  fonts().fonttextureloader = nullptr;
  loadsurfaces(app);
}

void drawglyph(korvex::TKVXApplication& app, int c, float alpha, int32_t effect, float size) {
  // A character without geometry returns before any GL call, so the origin stays where it was.
  const auto glyph = glyphgeometry(c, size, app.gamelook().meldglyphs);
  if (!glyph) return;
  const TGlyph& g = *glyph;
  const auto f = static_cast<size_t>(fonts().curfont);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(fonts().fonttex[f]));
  const bool red = fonts().fontcolour[f] == 255;
  const float r = red ? 0.85f : 1.0f, gr = red ? 0.17f : 1.0f, b = red ? 0.12f : 1.0f;
  const auto colour = [&](float a) { glColor4f(r, gr, b, a); };
  const auto point = [](float x, float y, float s, float t) {
    glTexCoord2f(s, t);
    glVertex3f(x, y, 0.0f);
  };
  colour(alpha);

  // The glyph's own offset is applied here and taken back after the quad, so only the advance
  // remains.
  glTranslatef(g.dx, g.dy, 0.0f);
  const float qw = g.qw, qh = g.qh, s0 = g.s0, t0 = g.t0, tw = g.tw;
  glBegin(GL_QUADS);
  switch (effect) {
    // The quad and its texture range both shrink to 96 percent in height, so the glyph is trimmed
    // at its edges and not squeezed.
    case -1:
      point(0, 0.01f * qh, s0, t0 + 0.003f);
      point(qw, 0.01f * qh, s0 + tw, t0 + 0.003f);
      point(qw, 0.97f * qh, s0 + tw, t0 + 0.003f + 0.96f * g.th);
      point(0, 0.97f * qh, s0, t0 + 0.003f + 0.96f * g.th);
      break;
    case -3: {
      // Mirrored: the glyph's top at the bottom, fading out downwards.
      const float p = 0.65f + 0.4f * pulse(app, 2);
      colour(0.0f);
      point(-0.008f, 0, s0, t0 + g.th);
      point(qw - 0.008f, 0, s0 + tw, t0 + g.th);
      colour(p * alpha);
      point(qw + 0.001f, qh, s0 + tw, t0);
      point(0.001f, qh, s0, t0);
      break;
    }
    case -4: {
      // Upright, taller and leaning left, glowing towards its top.
      const float p = 0.7f + 0.3f * pulse(app, 2);
      colour(0.0f);
      point(0.001f, 0.011f, s0, t0);
      point(qw + 0.001f, 0.011f, s0 + tw, t0);
      colour(p);
      point(qw - 0.048f, 1.2f * qh + 0.011f, s0 + tw, t0 + g.th);
      point(-0.048f, 1.2f * qh + 0.011f, s0, t0 + g.th);
      break;
    }
    case -5: {
      // GL allows no matrix change between glBegin and glEnd, so the open block is closed before
      // the shift.
      glEnd();
      glTranslatef(0.004f * g.s, -0.012f * g.s, 0.0f);
      glBegin(GL_QUADS);
      // p stays between 0.6 and 0.76. The lower edge samples 0.8 x 0.9 = 72 percent of the cell's
      // height, so the mirror image leaves out the rest.
      const float th = 0.9f * g.th, p = 0.8f * (0.85f + 0.1f * pulse(app, 3));
      colour(0.0f);
      point(-0.008f, 0.2f * qh, s0, t0 + 0.8f * th);
      point(qw - 0.008f, 0.2f * qh, s0 + tw, t0 + 0.8f * th);
      colour(p * alpha);
      point(qw + 0.001f, qh, s0 + tw, t0);
      point(0.001f, qh, s0, t0);
      glEnd();
      glTranslatef(-0.004f * g.s, 0.012f * g.s, 0.0f);
      // This opens an empty block only to give the common glEnd after the switch its partner.
      glBegin(GL_QUADS);
      break;
    }
    default:
      point(0, 0, s0, t0);
      point(qw, 0, s0 + tw, t0);
      point(qw, qh, s0 + tw, t0 + g.th);
      point(0, qh, s0, t0 + g.th);
      break;
  }
  glEnd();
  glTranslatef(-g.dx + g.advance, -g.dy, 0.0f);
}

void grabscreen(korvex::TKVXApplication& app, int x, int y, int width, int height) {
  const GLuint texture = app.screentextures[1];
  if (texture == 0) return;
  // GL counts rows from the bottom: in a window 600 high, y = 100 with height 50 starts at row
  // 450.
  int sx = x, sy = app.screenheight - (y + height), w = width + 10, h = height + 10;
  // A start outside the window moves to 0 and the size shrinks by the same amount: x = -5 with
  // width 100 gives 110 - 5 = 105 columns.
  if (sx < 0) w += sx, sx = 0;
  if (sy < 0) h += sy, sy = 0;
  w = std::min(w, app.screenwidth - sx);
  h = std::min(h, app.screenheight - sy);
  if (w <= 0 || h <= 0) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, sx, sy, w, h);
}

void blurbehind(korvex::TKVXApplication& app, float x, float y, float width, float height, float alpha) {
  if (width <= 10 || height <= 10 || app.screentextures[1] == 0) return;
  // The window is 810 x 606.5 virtual units, so in a window 1620 pixels wide 100 units become 200
  // pixels.
  const auto px = [&](float v) { return static_cast<int>(std::nearbyint(v * app.screenwidth / 810.0f)); };
  const auto py = [&](float v) { return static_cast<int>(std::nearbyint(v * app.screenheight / 606.5f)); };
  const int gx = px(x), gw = px(width), gy = py(y), gh = py(height);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glBindTexture(GL_TEXTURE_2D, app.screentextures[1]);
  const float hw = width / 2 * kUnit, hh = height / 2 * kUnit;
  // The grabbed area starts at the texture's corner, so the panel's share of the window is also
  // its texture range.
  const float sw = width / 810.0f, sh = height / 606.5f;
  for (const TBlurStep& step : blursteps(app.appopt.detail3d, alpha)) {
    // A later grab also picks up the quads drawn by the steps before it, so the blur builds up
    // from step to step.
    if (step.grab) {
      glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
      grabscreen(app, gx, gy, gw, gh);
    }
    glColor4f(1.0f, 1.0f, 1.0f, step.alpha);
    glBegin(GL_QUADS);
    glTexCoord2f(step.ds, step.dt);
    glVertex3f(-hw, -hh, 0.0f);
    glTexCoord2f(step.ds + sw, step.dt);
    glVertex3f(hw, -hh, 0.0f);
    glTexCoord2f(step.ds + sw, step.dt + sh);
    glVertex3f(hw, hh, 0.0f);
    glTexCoord2f(step.ds, step.dt + sh);
    glVertex3f(-hw, hh, 0.0f);
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
}

bool drawsurface(korvex::TKVXApplication& app, int32_t style, float cornerw, float cornerh, float x, float y,
                 float width, float height, float alpha, int32_t depth, int32_t mode) {
  TSurfaceScene scene;
  scene.uiscale = app.uiscale();
  scene.aspect = korvex::kvx().projaspect;
  scene.quality = app.appopt.detail3d;
  scene.glversion = app.appopt.glversion;
  if (style == 0) {
    const int32_t d = std::abs(mode);
    // The number is checked before dialog() looks it up. A panel at refx 450 with refw 360 counts
    // as a side panel: it ends at 810, beyond 800, and starts between 400 and 520.
    if (d != 43 && d > 2 && app.diags.valid(d)) {
      const korvex::TKVXDialog& dlg = app.dialog(d);
      scene.sidepanel = dlg.refx + dlg.refw > 800 && dlg.refx > 400 && dlg.refx < 520;
    }
    // The renderer hands the message dialog's number negated.
    scene.messagedialog = mode < 0 || (d != 0 && d == app.msgdialog);
    scene.tallpanel = d != 0 && d == app.gamelistdialog;
    // Unused entries are 0, as is the number of a panel without a dialog; the test for d != 0
    // keeps the two from matching.
    for (int32_t t : app.tallpaneldialogs) scene.tallpanel = scene.tallpanel || (d != 0 && d == t);
  }
  const TSurfacePlan plan = plansurface(style, cornerw, cornerh, x, y, width, height, alpha, depth, mode, scene);

  glMatrixMode(GL_MODELVIEW);
  glTranslatef(plan.shiftx, plan.shifty, 0.0f);
  // The switch outlasts this call, so text drawn afterwards uses font 2 until someone changes
  // curfont.
  if (plan.fontswitch) fonts().curfont = 2;
  if (plan.blur) {
    // blurbehind draws around the origin, so the origin goes to the panel's centre first. The blur
    // has to come before the frame, or the grab would copy the frame too.
    app.setorigin(plan.bx + plan.bw / 2 + 1, plan.by + plan.bh / 2 - 18.5f);
    blurbehind(app, plan.bx, plan.by, plan.bw, plan.bh, alpha);
  }
  if (plan.centred) {
    app.setorigin(plan.x + plan.width / 2 + 1, plan.y + plan.height / 2 - 18.5f);
    glTranslatef(-plan.depthshift, plan.depthshift, 0.0f);
  }

  const int32_t texture = fonts().surface[static_cast<size_t>(plan.texture)];
  if (texture > 0) {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    // In pass 3 the frame is drawn whatever depth is stored; the usual comparison is set again
    // below, with or without a texture.
    if (app.passindex == 3) glDepthFunc(GL_ALWAYS);
    const TNinePiece q = ninepiece(plan, scene.aspect);
    for (int pass = 1; pass <= plan.passes; ++pass) {
      // Pass 2 lays the same frame over the first at a reduced alpha: 0.8 with a secondalpha of
      // 0.5 gives 0.4.
      glColor4f(1.0f, 1.0f, 1.0f, pass == 2 ? alpha * plan.secondalpha : alpha);
      glBegin(GL_QUADS);
      // Four grid lines each way bound the nine quads, so index col + 1 or row + 1 reaches 3 at
      // most.
      for (size_t row = 0; row < 3; ++row) {
        for (size_t col = 0; col < 3; ++col) {
          glTexCoord2f(q.s[col], q.t[row]);
          glVertex3f(q.x[col], q.y[row], 0.0f);
          glTexCoord2f(q.s[col + 1], q.t[row]);
          glVertex3f(q.x[col + 1], q.y[row], 0.0f);
          glTexCoord2f(q.s[col + 1], q.t[row + 1]);
          glVertex3f(q.x[col + 1], q.y[row + 1], 0.0f);
          glTexCoord2f(q.s[col], q.t[row + 1]);
          glVertex3f(q.x[col], q.y[row + 1], 0.0f);
        }
      }
      glEnd();
    }
  }
  glDepthFunc(GL_LEQUAL);
  glTranslatef(-plan.shiftx, -plan.shifty, 0.0f);
  return true;
}

}  // namespace ui
