// Text on screen: one line of text with its markup (framework/kvxtextlayout.h decides what
// is drawn where), single characters from the bitmap fonts or the framework font, the
// progress discs, and texts inside the 3-D scene.
//
// Text space: the plane at z = -1.5 with the view's top-left corner at (-0.635, 0.445);
// x / 639 to the right, y / 639 downwards.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/gl/kvxglstate.h"
#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "framework/kvxtextlayout.h"
#include "framework/ui.h"
#include "framework/uigeometry.h"

namespace korvex {

namespace {

constexpr float kText = 639.0f;

int roundi(double v) { return static_cast<int>(std::nearbyint(v)); }

// The sweep of one text drawn into the current model view.
class GLTextSink final : public TTextSink {
 public:
  // `alpha` is the alpha glyphs are drawn with, `callalpha` the one the text was asked for.
  GLTextSink(TKVXApplication& app, uint8_t kind, float s, int32_t effect, float alpha, float callalpha)
      : app_(app), kind_(kind), s_(s), effect_(effect), alpha_(alpha), callalpha_(callalpha) {}

  void glyph(uint8_t c, bool marked) override {
    if (marked)
      app_.drawmarkedchar(c, 1.08f * s_, effect_, 1, alpha_);
    else
      app_.drawchar(c, 1.08f * s_, effect_, 0, alpha_);
  }
  void maskbox(bool, const std::string& covered) override {
    // As wide as the covered characters advance, as high as their glyphs, a little beyond
    // both; a light amber under the letters, which keep their own colour on top of it.
    float width = 0.0f, low = 0.0f, high = 0.0f;
    const bool rummy = app_.gamelook().meldglyphs;
    for (const char c : covered) {
      const auto g = ui::glyphgeometry(static_cast<unsigned char>(c), 1.08f * s_, rummy);
      if (!g) continue;
      width += g->advance;
      low = std::min(low, g->dy);
      high = std::max(high, g->dy + g->qh);
    }
    if (width <= 0.0f) return;
    const float mx = 0.12f * (high - low), my = 0.08f * (high - low);
    GLfloat current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    const GLboolean textured = glIsEnabled(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.93f, 0.66f, 0.12f, 0.55f * alpha_);
    glBegin(GL_QUADS);
    glVertex3f(-mx, low - my, 0.0f);
    glVertex3f(width + mx, low - my, 0.0f);
    glVertex3f(width + mx, high + my, 0.0f);
    glVertex3f(-mx, high + my, 0.0f);
    glEnd();
    if (textured) glEnable(GL_TEXTURE_2D);
    glColor4fv(current);
  }
  void dim() override {
    const auto c = dimcolour(app_.appopt, kind_, callalpha_, app_.getslot(2));
    alpha_ = c[3];
    glColor4f(c[0], c[1], c[2], c[3]);
  }

 private:
  TKVXApplication& app_;
  uint8_t kind_;
  float s_;
  int32_t effect_;
  float alpha_;
  float callalpha_;
};

}  // namespace

void TKVXApplication::bindfonttexture() {
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(std::max(fonttexture, 0)));
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void TKVXApplication::pointervirtual(int32_t& x, int32_t& y) const {
  x = viewwidth > 0 ? roundi(static_cast<double>(mousex) * 807.0 / viewwidth) : mousex;
  y = viewheight > 0 ? roundi(static_cast<double>(mousey) * 607.0 / viewheight) : mousey;
}

std::string TKVXApplication::drawtext(const TTextDraw& line) {
  const int32_t state = line.state, align = line.align;
  const float step = line.step, alpha = line.alpha;
  const uint8_t kind = line.kind;
  const std::string& mask = line.mask;
  const TTextRequest r{line.text, line.scale, line.x, line.y, line.width, line.left, line.reveal != 0, mask, kind};
  TTextPointer p;
  pointervirtual(p.x, p.y);
  p.u = uiscale();
  // Through the stretched 4:3 view the letters are drawn narrower (below): they are cut by
  // that width too.
  p.letters = view43 != 0 ? letterwidth() : 1.0f;

  return layouttext(r, p, [&](const TTextPiece& piece) {
    const float e = piece.scale - 1.0f;
    float s = piece.scale / 4.1f;
    if (kvx().blendingoff)
      glDisable(GL_BLEND);
    else
      glEnable(GL_BLEND);
    float d = 0.0f;
    if (step > 0.00001f) d = state == 1 && kind != 2 ? 0.0025f : state == 2 ? -0.0025f : 0.0f;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-0.635f - d, 0.445f + d, -1.5f);
    dialogtransform();

    if (kind == 9) {
      glRotatef(-25.0f, 0.0f, 0.0f, 1.0f);
      glTranslatef(135.0f / kText, -80.0f / kText, 0.0f);
      glScalef(0.8f, 0.8f, 0.8f);
      if (alpha < 1.0f) s *= alpha;  // the scrolling text shrinks as it fades
    }
    glTranslatef((piece.x - 5.0f * e) / kText, -(piece.y + 10.0f * e) / kText, 0.0f);
    // Through the stretched 4:3 view the letters are narrowed as the dialogs are; the
    // framework font's symbols then take their width factor from before the view (which
    // narrowed it), since the scale narrows them.
    const bool narrowed = view43 != 0;
    const float keptwidthfactor = widthfactor;
    if (narrowed) {
      glScalef(letterwidth(), 1.0f, 1.0f);
      widthfactor = widthfactor / (letterwidth() * 0.98f);
    }
    const float tw = (textwidth(piece.text, false) * 0.076f + 0.04f) * s;
    if (kind == 9 || align == 1)
      glTranslatef(-tw / 2.0f, 0.0f, 0.0f);
    else if (align == 2)
      glTranslatef(-tw, 0.0f, 0.0f);

    const TTextColour colour = textcolour(appopt, kind, state, alpha, getslot(2), s, piece.y);
    glDisable(GL_LIGHTING);
    if (colour.drawn) {
      glTranslatef(0.0f, colour.lift, 0.0f);
      texturingon(appopt);
      if (colour.fonttexture)
        bindfonttexture();
      else
        glBlendFunc(GL_SRC_ALPHA, colour.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      glColor4f(colour.rgba[0], colour.rgba[1], colour.rgba[2], colour.rgba[3]);
      GLTextSink sink(*this, kind, s, colour.effect, colour.rgba[3], alpha);
      sweeptext(piece.text, mask, sink);
    }
    widthfactor = keptwidthfactor;
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDisable(GL_BLEND);
    restorelighting(appopt);
  });
}

void TKVXApplication::drawchar(uint8_t c, float size, int32_t effect, uint8_t marked, float alpha) {
  if (!issymbol(c, marked != 0)) {
    ui::drawglyph(*this, c, alpha, effect, size);
    return;
  }
  const TSymbolQuad q = symbolquad(c, size, effect, appopt.letterspacing, widthfactor);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(std::max(fonttexture, 0)));
  glTranslatef(q.before, 0.0f, 0.0f);
  const float s1 = q.s0 + q.sw, t1 = q.t0 + q.th;
  glBegin(GL_QUADS);
  if (effect == -4) {
    // The slanted highlight: leaning left, glowing towards its top.
    GLfloat current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    const float p = 0.7f + 0.3f * std::sin(2.0f * getslot(2) * 3.14159f / 180.0f);
    const float h = 1.2f * q.h;
    glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
    glTexCoord2f(q.s0, q.t0);
    glVertex3f(0.001f, 0.011f, 0.0f);
    glTexCoord2f(s1, q.t0);
    glVertex3f(q.w + 0.001f, 0.011f, 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, p);
    glTexCoord2f(s1, t1);
    glVertex3f(q.w - 0.048f, h + 0.011f, 0.0f);
    glTexCoord2f(q.s0, t1);
    glVertex3f(-0.048f, h + 0.011f, 0.0f);
    glEnd();
    glColor4fv(current);
  } else {
    glTexCoord2f(q.s0, q.t0);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glTexCoord2f(s1, q.t0);
    glVertex3f(q.w, 0.0f, 0.0f);
    glTexCoord2f(s1, t1);
    glVertex3f(q.w, q.h, 0.0f);
    glTexCoord2f(q.s0, t1);
    glVertex3f(0.0f, q.h, 0.0f);
    glEnd();
  }
  glTranslatef(q.after, 0.0f, 0.0f);
}

void TKVXApplication::drawmarkedchar(uint8_t c, float size, int32_t effect, uint8_t, float alpha) {
  if (effect < 0) return;
  const TSymbolQuad q = symbolquad(c, size, effect, appopt.letterspacing, widthfactor);
  const float w = q.w * widthfactor / 1.18f, h = q.h;
  const float p = discfill(c);
  const int32_t onturn = seatonturn ? seatonturn() : 1;
  const float dx = (onturn == 1 ? 2.0f : 5.0f) / kText, dy = 1.5f / kText;
  // The disc takes its own place in the line: its left edge (0.115 w left of the origin)
  // moves to the origin, and the origin moves on past it, so no letter lies under it.
  glTranslatef(0.115f * w, 0.0f, 0.0f);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  const auto fan = [&](float r, float centre, float rim, bool filling) {
    const float grey = filling ? 1.0f : 0.0f;
    glBegin(GL_TRIANGLE_FAN);
    glColor4f(grey, grey, grey, centre * alpha);
    glVertex3f(0.46f * w + dx, 0.58f * h + dy, 0.0f);
    glColor4f(grey, grey, grey, rim * alpha);
    for (int k = 0; k <= 100; ++k) {
      const float part = static_cast<float>(k) / 100.0f;
      if (filling && part > p) break;
      if (!filling && part > p && k % 10 != 0 && k != 100) continue;
      const auto pt = discrim(k, w, h, dx, dy, r);
      glVertex3f(pt[0], pt[1], 0.0f);
    }
    glEnd();
  };
  fan(1.0f, 0.8f, 0.55f, false);  // the shadow, the whole ellipse
  glTranslatef(0.0f, 0.0f, 0.002f);
  fan(0.95f, 1.0f, 0.6f, true);   // the filling, from the top round to p
  glTranslatef(0.0f, 0.0f, -0.002f);

  glTranslatef(1.15f * w + dx + 2.0f / kText, 0.0f, 0.0f);

  texturingon(appopt);
  glColor4f(1.0f, 1.0f, 1.0f, alpha);
  bindfonttexture();
}

void TKVXApplication::drawtext3d(const std::string& text, float scale, float alpha, float barscale) {
  if (!drawdialogsflag) return;
  texturingon(appopt);
  glTranslatef(0.0f, -33.0f / kText * 0.22f * scale, 0.0f);
  bool marked = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<uint8_t>(text[i]);
    glTranslatef(0.0f, 0.0f, 0.0005f);
    if (readmarkup(text, i, marked)) continue;
    if (marked)
      drawmarkedchar(c, scale, 0, 1, alpha);
    else if (c == 5)
      drawchar(5, barscale, 0, 0, alpha);
    else
      drawchar(c, scale, 0, 0, alpha);
    marked = false;
  }
}

}  // namespace korvex
