// The dialog renderer: every dialog of the frame with its background, frame, gloss and
// elements, in the order framework/kvxrender.cpp decides; the hint bubbles; the centred
// 4:3 view the dialogs are drawn in.
//
// Model-view origins (after glLoadIdentity) and their divisors, per virtual-screen unit:
//   background and frame   (-0.803, 0.605, -1.9)   x / 502, quads sized / 497
//   frame strips           (-0.635, 0.476, -1.5)   x / 637, strips sized / 639
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "framework/gl/kvxelementdraw.h"
#include "framework/gl/kvxglstate.h"
#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/ui.h"

namespace korvex {

namespace {

int roundi(double v) { return static_cast<int>(std::nearbyint(v)); }

void blending() {
  if (kvx().blendingoff) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// A quad from the current origin, w x h GL units, y downwards.
void quad(float w, float h, bool textured) {
  glBegin(GL_QUADS);
  if (textured) glTexCoord2f(0.0f, 0.0f);
  glVertex3f(0.0f, 0.0f, 0.0f);
  if (textured) glTexCoord2f(0.0f, 1.0f);
  glVertex3f(0.0f, -h, 0.0f);
  if (textured) glTexCoord2f(1.0f, 1.0f);
  glVertex3f(w, -h, 0.0f);
  if (textured) glTexCoord2f(1.0f, 0.0f);
  glVertex3f(w, 0.0f, 0.0f);
  glEnd();
}

// The dialog's slide as a side panel, moving the GL origin with it.
int32_t slide(TKVXApplication& app, int32_t d) {
  const TKVXDialog& dlg = app.dialog(d);
  return app.dialogslide(d, dlg.x + dlg.w / 2 < 380 ? 1 : 0, dlg.fade.level);
}

void drawbackground(TKVXApplication& app, int32_t n) {
  TKVXDialog& dlg = app.dialog(n);
  const float f = dlg.fade.level;
  const float x = dlg.x, y = dlg.y, w = dlg.w, h = dlg.h;
  const TKVXOptions& opt = app.appopt;

  app.transitionon = dlg.modal;
  if (app.transition > 18.0f) app.transition = 0.0f;
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  blending();

  glTranslatef(-0.803f, 0.605f, -1.9f);
  app.dialogtransform();
  glTranslatef(x / 502.0f, -y / 502.0f, 0.0f);
  const bool bright = n == app.curdialog || !dlg.modal;
  dlg.colour = opt.colours[bright ? TKVXOptions::border2 : TKVXOptions::border1];
  glColor4f(dlg.colour[0], dlg.colour[1], dlg.colour[2], dlg.colour[3] * f);
  slide(app, n);

  if (opt.borderstyle == 4) {
    ui::drawsurface(app, 0, 160.0f, 110.0f, x, y, w, h, f, 0, n == app.msgdialog ? -n : n);
    glDepthFunc(GL_ALWAYS);  // the panel leaves less-or-equal behind; dialogs lie on top
  } else if (dlg.bgtexture == -1) {
    glTranslatef(35.0f / 502.0f, -10.0f / 502.0f, 0.0f);
    app.drawcurvedpanel(1, dlg.x, dlg.y, dlg.w, dlg.h, f);
    glTranslatef(-35.0f / 502.0f, 10.0f / 502.0f, 0.0f);
  } else if (dlg.bgstyle > 0 && opt.borderstyle == 3) {
    app.drawcurvedpanel(0, dlg.x, dlg.y, dlg.w, dlg.h, f);
  } else if (dlg.bgstyle > 0 && opt.borderstyle == 2) {
    glTranslatef(-7.0f / 502.0f, 0.0f, 0.0f);
    app.drawpanel(0, 0, dlg.w + (dlg.x == 480 ? 100 : 0), dlg.h, dlg.bgstyle * 3, f, 0);
  } else if (dlg.bgtexture == 0) {
    quad(w / 497.0f, h / 497.0f, false);
  } else {
    dlg.colour = opt.colours[TKVXOptions::border2];
    glColor4f(1.0f, 1.0f, 1.0f, dlg.colour[3] * f);
    texturingon(opt);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(dlg.bgtexture));
    quad(w / 497.0f, h / 497.0f, true);
    glDisable(GL_TEXTURE_2D);
  }

  glDisable(GL_BLEND);
  texturingon(opt);
  restorelighting(opt);
  const TDialogFrame frame = dialogframe(app, n);
  if (frame.drawn) app.drawdialogframe(frame.x, frame.y, frame.width, frame.height, frame.gloss, frame.strips, f);
}

void drawelements(TKVXApplication& app, int32_t n) {
  const int32_t offset = slide(app, n);
  for (const int32_t e : app.elementorder(n)) {
    const TElementDraw st = app.elementstate(n, e, offset);
    ui::fonts().curfont = st.font;
    const TKVXElement& el = app.element(n, e);
    if (el.type == et_custom && el.ondraw) {
      el.ondraw(n, e, st.x, st.y);
      continue;
    }
    elementdraw::drawelement(app, st);
  }
}

}  // namespace

void TKVXApplication::drawdialogs(int32_t d) { renderdialogs(d, 0); }

void TKVXApplication::renderdialogs(int32_t d, uint8_t) {
  begin43view();
  glDepthFunc(GL_ALWAYS);
  // The table view draws its dialog's background first, inside its scene: the hint latch
  // and the caret run once a frame, in the pass that draws every dialog.
  if (d == 0) {
    const auto now = static_cast<int64_t>(clock::now());
    hintlatch(now);
    caretstep(now);
  }
  for (const TDialogVisit& v : dialogvisits(d)) {
    if (v.background) drawbackground(*this, v.dialog);
    if (v.elements) drawelements(*this, v.dialog);
  }
  if (windowed && d == 0) drawdialogframe(-2.0f, -1.0f, 813.0f, 609.0f, 0, 1, 1.0f);
  glDepthFunc(GL_LEQUAL);
  end43view();
}

void TKVXApplication::drawdialogframe(float x, float y, float w, float h, uint8_t gloss, uint8_t frame, float a) {
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(std::max(elemtex, 0)));
  texturingon(appopt);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 1.0f, 1.0f, 0.8f * a);
  glDisable(GL_LIGHTING);
  framealpha = a;
  if (frame) {
    framestrip(x, y, w + 3, 3, 0.55f, 0.05f);          // top
    framestrip(x, y + h - 3, w + 3, 3, 0.55f, 0.55f);  // bottom
    framestrip(x, y, 3, h + 2, 0.05f, 0.55f);          // left
    framestrip(x + w - 3, y, 3, h + 2, 0.05f, 0.05f);  // right
  }
  if (gloss) framestrip(x + 3, y + 3, w - 6, 26, -1.0f, -1.0f);
  restorelighting(appopt);
  glDisable(GL_BLEND);
}

void TKVXApplication::framestrip(float x, float y, float w, float h, float u, float v) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(-0.635f, 0.476f, -1.5f);
  dialogtransform();
  glTranslatef(x / 637.0f, -y / 637.0f, 0.0f);
  glTranslatef(0.0f, 0.0f, -0.005f);
  const float gw = w / 639.0f, gh = h / 639.0f;

  if (u == -1.0f && v == -1.0f) {
    // The title gloss: clear at the top, strongest at the bottom in the middle.
    const float a = framealpha;
    const float x0 = 0.012f, x1 = gw - 0.012f, xm = (x0 + x1) / 2.0f;
    const float s0 = 0.7525f, s1 = 0.875f, sm = (s0 + s1) / 2.0f, ttop = 0.125f, tbottom = 0.0025f;
    const auto point = [](float px, float py, float s, float t, float alpha) {
      glColor4f(1.0f, 1.0f, 1.0f, alpha);
      glTexCoord2f(s, t);
      glVertex3f(px, py, 0.0f);
    };
    glBegin(GL_QUADS);
    point(x0, 0.0f, s0, ttop, 0.0f);
    point(x0, -gh, s0, tbottom, 0.3f * a);
    point(xm, -gh, sm, tbottom, 0.7f * a);
    point(xm, 0.0f, sm, ttop, 0.0f);
    point(xm, 0.0f, sm, ttop, 0.0f);
    point(xm, -gh, sm, tbottom, 0.7f * a);
    point(x1, -gh, s1, tbottom, 0.3f * a);
    point(x1, 0.0f, s1, ttop, 0.0f);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 0.8f * a);
    return;
  }

  // A frame cell; the corner on the cell's side is pulled in, so that neighbouring strips
  // meet without overlapping.
  const float s0 = u / 4.0f + 0.75f, s1 = s0 + 0.08f, t0 = v * 0.4f + 0.2f, t1 = t0 + 0.16f;
  const bool right = u > 0.5f, top = v < 0.5f, across = gw >= gh;
  float px[4] = {0.0f, 0.0f, gw, gw};   // top-left, bottom-left, bottom-right, top-right
  float py[4] = {0.0f, -gh, -gh, 0.0f};
  const int corner = right ? (top ? 3 : 2) : (top ? 0 : 1);
  if (across)
    px[corner] += right ? -0.0047f : 0.0047f;
  else
    py[corner] += top ? -0.0047f : 0.0047f;
  const float ts[4] = {s0, s0, s1, s1}, tt[4] = {t1, t0, t0, t1};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2f(ts[i], tt[i]);
    glVertex3f(px[i], py[i], 0.0f);
  }
  glEnd();
}

void TKVXApplication::begin43view() {
  if (!(appopt.mode169 || appopt.mode1610 || appopt.modefree)) return;
  const double a = kvx().projaspect, w = viewwidth, h = viewheight;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(kvx().fieldofview * 3.0 / 4.0, 4.0 / 3.0, 1.0, 50.0);
  // The 4:3 projection over the whole window: the layout narrows every dialog's places and
  // widths by (4/3) / a, which this stretch undoes, so dialogs keep their shape and the
  // pointer's place (the window's width over 807 units) matches what is drawn. A viewport
  // wider than the window would stretch them a second time and cut their sides off.
  glViewport(0, 0, roundi(w), roundi(h));
  glMatrixMode(GL_MODELVIEW);
  if (!view43) widthfactor = static_cast<float>(widthfactor / 0.75 / a * 0.98);
  view43 = 1;
}

void TKVXApplication::end43view() {
  if (!(appopt.mode169 || appopt.mode1610 || appopt.modefree)) return;
  glViewport(0, 0, viewwidth, viewheight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(kvx().fieldofview * 3.0 / 4.0, kvx().projaspect, 1.0, 50.0);
  glMatrixMode(GL_MODELVIEW);
  widthfactor = 1.18f;
  view43 = 0;
}

void TKVXApplication::drawhint(const TElementDraw& st, float tx, float ty, int32_t width) {
  const float h = hintalpha(st.dialog, st.element, static_cast<int64_t>(clock::now()));
  if (!element(st.dialog, st.element).enabled || st.alpha < 0.01f || h < 0.01f) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_LIGHTING);
  ui::fonts().curfont = 2;
  std::string t = gethinttext(st.dialog, st.element, false);
  if (!t.empty() && t[0] == '!') t.erase(0, 1);
  const float u = uiscale();
  const int32_t w = roundi(textwidth(t, false) * 11.5 * 0.62);
  const int32_t bx = roundi(tx) + roundi(-w * 0.5 + width * 0.18);
  if (!t.empty()) {
    const float px = static_cast<float>(bx - roundi(w * 0.8)) - 10.0f / u;
    const float py = ty + 17.0f - static_cast<float>(roundi(ty * 0.022));
    setorigin(px, py);
    glTranslatef(10.0f / 637.0f, 70.0f / 637.0f, 0.0f);
    ui::drawsurface(*this, 5, 10.0f, 10.0f, px, py, static_cast<float>(roundi(w + 10.0f / u)), 17.0f, 0.75f * h, 0,
                    2);
    glDepthFunc(GL_ALWAYS);
  }
  drawtext({.text = ui::imagecode(2) + t, .state = st.picstate, .scale = 0.8f,
           .x = static_cast<float>(bx - w) - 2.5f - 8.0f / u, .y = ty + 14.1f - static_cast<float>(roundi(ty * 0.022)),
           .kind = 2, .alpha = h});
}

}  // namespace korvex
