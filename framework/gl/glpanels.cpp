// Panels on OpenGL: the slide of side panels and the panels behind dialogs and boxes in the
// chosen border style. The shapes come from framework/kvxpanels.h; everything is drawn at
// the GL origin the caller has set.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "framework/gl/glneighbours.h"
#include "framework/korvex.h"
#include "framework/kvxpanels.h"
#include "platform/window.h"

namespace korvex {

namespace {

constexpr float kUnit = 497.0f;

GLenum glprim(TPanelPrim p) {
  switch (p) {
    case TPanelPrim::polygon: return GL_POLYGON;
    case TPanelPrim::trianglestrip: return GL_TRIANGLE_STRIP;
    case TPanelPrim::quadstrip: return GL_QUAD_STRIP;
    case TPanelPrim::quad: return GL_QUADS;
  }
  return GL_POLYGON;
}

// Untextured pieces with texturing off, textured ones with their texture; the enables and
// the current colour are the caller's again afterwards.
void drawshape(const TPanelShape& shape) {
  glTranslatef(shape.shiftx, shape.shifty, 0.0f);
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
  for (const TPanelPiece& piece : shape.pieces) {
    if (piece.texture != 0) {
      glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(piece.texture));
    } else {
      glDisable(GL_TEXTURE_2D);
    }
    glTranslatef(piece.shiftx, piece.shifty, 0.0f);
    glBegin(glprim(piece.prim));
    for (const TPanelPoint& p : piece.points) {
      glColor4fv(p.rgba.data());
      glTexCoord2f(p.u, p.v);
      glVertex3f(p.x, p.y, 0.0f);
    }
    glEnd();
    glTranslatef(-piece.shiftx, -piece.shifty, 0.0f);
  }
  glPopAttrib();
}

// The virtual x (0..807 over the view) where the current origin appears on the screen.
double originvirtualx() {
  GLdouble modelview[16], projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLdouble wx = 0, wy = 0, wz = 0;
  if (viewport[2] <= 0 || gluProject(0, 0, 0, modelview, projection, viewport, &wx, &wy, &wz) != GL_TRUE) return 0;
  return (wx - viewport[0]) / viewport[2] * 807.0;
}

TPanelLook panellook(const TKVXApplication& app) {
  TPanelLook look;
  for (size_t i = 0; i < 4; ++i) look.border[i] = app.appopt.colours[TKVXOptions::border1 + i];
  look.detail3d = app.appopt.detail3d;
  look.aspect = projaspect;
  look.cornerwide = app.aspectvalue(0.86f, 0.92f, 1.0f);
  look.cornernarrow = app.aspectvalue(0.78f, 0.85f, 1.0f);
  return look;
}

}  // namespace

int32_t TKVXApplication::dialogslide(int32_t d, uint8_t left, float level) {
  const float o = slideoffset(d, left, level);
  if (o == 0.0f) return 0;
  if (platform::window_open()) glTranslatef(o, 0.0f, 0.0f);
  return static_cast<int32_t>(std::nearbyint(o * 639.0f));
}

void TKVXApplication::drawpanel(int32_t, int32_t, int32_t width, int32_t height, int32_t corner, float alpha,
                               uint8_t compact) {
  if (!platform::window_open()) return;
  switch (appopt.borderstyle) {
    case 4:
      glneighbours::drawsurface(*this, 1, 25, 25, 0, 0, static_cast<float>(width), static_cast<float>(height), alpha,
                                0, 1);
      glTranslatef(0.0f, -static_cast<float>(height) / kUnit, 0.0f);
      return;
    case 3:
      drawcurvedpanel(1, 0, 0, width, height, alpha);
      glTranslatef(0.0f, -static_cast<float>(height) / kUnit, 0.0f);
      return;
    default: {
      // A panel right of the screen's middle is the one that may be drawn narrower.
      const bool narrow = originvirtualx() + width / 2 > 550;
      drawshape(roundedpanel(panellook(*this), width, height, corner, alpha, compact != 0, narrow));
      return;
    }
  }
}

void TKVXApplication::drawcurvedpanel(int32_t mode, int32_t, int32_t y, int32_t width, int32_t height, float alpha) {
  if (!platform::window_open()) return;
  TPanelLook look = panellook(*this);
  look.logo = glneighbours::logotexture(*this, 1);
  look.logo2 = glneighbours::logotexture(*this, 2);
  drawshape(curvedpanel(look, mode, y, width, height, alpha));
}

}  // namespace korvex
