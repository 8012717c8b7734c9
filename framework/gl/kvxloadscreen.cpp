// The loading screen: the picture "load0.jpg" in the middle of the view in its 4:3 shape,
// the progress bar in its frame, the logo while the framework's own pictures load, the
// wooden strip "load1.jpg" along the whole bottom in a window, and the text of the step that
// is loading.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "framework/gl/glneighbours.h"
#include "framework/gl/kvxglstate.h"
#include "framework/korvex.h"
#include "framework/kvxlife.h"

namespace korvex::glneighbours {

namespace {

// The dialog plane: virtual units (x right, y down) at 1/639 of a GL unit, 1.5 units in front
// of the eye; the view's vertical half-angle is 47 x 3/4 / 2 degrees.
constexpr float kUnit = 639.0f;
constexpr float kLeft = -0.635f, kTop = 0.445f, kDepth = -1.5f;

// The visible part of the plane at the current projection, in virtual units.
struct Extent {
  float x0, y0, x1, y1;
};
Extent visibleplane() {
  const double half = std::tan(47.0 * 3.0 / 4.0 / 2.0 * M_PI / 180.0) * -kDepth * kUnit;
  const double cx = -kLeft * kUnit, cy = kTop * kUnit;
  const double halfw = half * kvx().projaspect;
  return {static_cast<float>(cx - halfw), static_cast<float>(cy - half), static_cast<float>(cx + halfw),
          static_cast<float>(cy + half)};
}

// A quad of the plane; textured with the bound texture when `textured` (the textures hold
// their pictures bottom row first).
void quad(float x, float y, float w, float h, bool textured) {
  const float l = x / kUnit, r = (x + w) / kUnit, t = -y / kUnit, b = -(y + h) / kUnit;
  glBegin(GL_QUADS);
  if (textured) glTexCoord2f(0.0f, 0.0f);
  glVertex3f(l, b, 0.0f);
  if (textured) glTexCoord2f(1.0f, 0.0f);
  glVertex3f(r, b, 0.0f);
  if (textured) glTexCoord2f(1.0f, 1.0f);
  glVertex3f(r, t, 0.0f);
  if (textured) glTexCoord2f(0.0f, 1.0f);
  glVertex3f(l, t, 0.0f);
  glEnd();
}

void picture(int texture, float x, float y, float w, float h, float alpha) {
  if (texture <= 0) return;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  glColor4f(1.0f, 1.0f, 1.0f, alpha);
  quad(x, y, w, h, true);
}

void plain(float x, float y, float w, float h, float r, float g, float b, float a) {
  glDisable(GL_TEXTURE_2D);
  glColor4f(r, g, b, a);
  quad(x, y, w, h, false);
}

}  // namespace

void drawloadscreen(TKVXApplication& app, int percent, int mode) {
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(kLeft, kTop, kDepth);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  // The picture keeps its 4:3 shape: it covers the whole height and is centred, the strips
  // beside it on a wide window stay black.
  const Extent e = visibleplane();
  const float height = e.y1 - e.y0, width = height * 4.0f / 3.0f;
  const float cx = (e.x0 + e.x1) / 2.0f;
  picture(app.loadpic0, cx - width / 2.0f, e.y0, width, height, 1.0f);
  if (app.windowed && mode != 1) picture(app.loadpic1, e.x0, e.y1 - height / 8.0f, e.x1 - e.x0, height / 8.0f, 1.0f);
  if (mode == 1) picture(app.logotex, cx - 80.0f, e.y0 + 24.0f, 160.0f, 80.0f, 1.0f);

  // The bar: 400 units at 100 %, in a frame, below the picture's lettering and above the strip.
  const float length = static_cast<float>(std::clamp(percent, 0, 100) * 4);
  const float bx = cx - 200.0f, by = e.y0 + height * 0.8f;
  plain(bx - 4.0f, by - 4.0f, 408.0f, 20.0f, 0.05f, 0.05f, 0.05f, 0.75f);
  plain(bx - 2.0f, by - 2.0f, 404.0f, 2.0f, 0.85f, 0.7f, 0.35f, 1.0f);
  plain(bx - 2.0f, by + 12.0f, 404.0f, 2.0f, 0.85f, 0.7f, 0.35f, 1.0f);
  plain(bx - 2.0f, by, 2.0f, 12.0f, 0.85f, 0.7f, 0.35f, 1.0f);
  plain(bx + 400.0f, by, 2.0f, 12.0f, 0.85f, 0.7f, 0.35f, 1.0f);
  if (length > 0.0f) plain(bx, by, length, 12.0f, 0.95f, 0.8f, 0.3f, 0.95f);

  // The step's text below the bar, in the framework's own font once it is there.
  if (!app.loadtext.empty() && app.fonttexture > 0) {
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glPushMatrix();
    glTranslatef(bx / kUnit, -(by + 34.0f) / kUnit, 0.0f);
    glScalef(0.25f, 0.25f, 0.25f);
    app.drawtext3d(app.loadtext, 1.0f, 1.0f, 1.0f);
    glPopMatrix();
  }

  glPopMatrix();
  glPopAttrib();
}

}  // namespace korvex::glneighbours
