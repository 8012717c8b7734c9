// Panels on OpenGL: the slide of side panels and the panels behind dialogs and boxes in the
// chosen border style. The shapes come from framework/kvxpanels.h; everything is drawn at
// the GL origin the caller has set.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "framework/gl/glpanels.h"
#include "framework/gl/uidraw.h"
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

TPanelLook panellook(const TKVXApplication& app) {
  TPanelLook look;
  for (size_t i = 0; i < 4; ++i) look.border[i] = app.appopt.colours[TKVXOptions::border1 + i];
  look.detail3d = app.appopt.detail3d;
  look.aspect = kvx().projaspect;
  look.cornerwide = app.aspectvalue(0.86f, 0.92f, 1.0f);
  look.cornernarrow = app.aspectvalue(0.78f, 0.85f, 1.0f);
  look.logo = app.logotex;
  look.logo2 = app.logo2tex;
  return look;
}

}  // namespace

bool panelorigin(double& x, double& y) {
  GLdouble modelview[16], projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (viewport[2] <= 0 || viewport[3] <= 0) return false;
  static const GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  GLdouble wx = 0, wy = 0, wz = 0, px = 0, py = 0, depth = 0, ox = 0, oy = 0, oz = 0;
  // The origin on the screen, and the depth of the text plane (z -1.5) there.
  if (gluProject(0, 0, 0, modelview, projection, viewport, &wx, &wy, &wz) != GL_TRUE ||
      gluProject(0, 0, -1.5, identity, projection, viewport, &px, &py, &depth) != GL_TRUE ||
      gluUnProject(wx, wy, depth, identity, projection, viewport, &ox, &oy, &oz) != GL_TRUE)
    return false;
  x = (ox + 0.635) * 639.0;
  y = (0.445 - oy) * 639.0;
  return true;
}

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
    case 4: {
      // The surface places itself on the virtual screen: at the point where the origin is.
      double x = 0, y = 0;
      panelorigin(x, y);
      glPushMatrix();
      ui::drawsurface(*this, 1, 25, 25, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                      static_cast<float>(height), alpha, 0, 1);
      glPopMatrix();
      glTranslatef(0.0f, -static_cast<float>(height) / kUnit, 0.0f);
      return;
    }
    case 3:
      drawcurvedpanel(1, 0, 0, width, height, alpha);
      glTranslatef(0.0f, -static_cast<float>(height) / kUnit, 0.0f);
      return;
    default: {
      // A panel right of the screen's middle is the one that may be drawn narrower.
      double x = 0, y = 0;
      const bool narrow = panelorigin(x, y) && x + width / 2 > 550;
      drawshape(roundedpanel(panellook(*this), width, height, corner, alpha, compact != 0, narrow));
      return;
    }
  }
}

void TKVXApplication::drawcurvedpanel(int32_t mode, int32_t, int32_t y, int32_t width, int32_t height, float alpha) {
  if (!platform::window_open()) return;
  drawshape(curvedpanel(panellook(*this), mode, y, width, height, alpha));
}

}  // namespace korvex
