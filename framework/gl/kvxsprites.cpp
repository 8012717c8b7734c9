// Sprites in the dialog plane: a picture, a cell of the element sheet or an untextured quad,
// the scroll-bar thumb and a part of a picture strip; and the text origin.
//
// Positions come in virtual units (x right, y down); the plane lies at z = -1.5 with its
// top-left corner at (-0.635, 0.476). Quads are sized in units of 1/639.
#include <GL/gl.h>

#include <limits>

#include "framework/gl/glneighbours.h"
#include "framework/gl/kvxglstate.h"
#include "framework/korvex.h"
#include "framework/kvxpictures.h"
#include "platform/sys/errors.h"

namespace korvex {

namespace {

constexpr float kQuad = 639.0f;   // quad sizes
constexpr float kPlace = 637.0f;  // positions in the plane

// After a sprite: lighting back on unless switched off, blending off, texturing on.
void restore(const TKVXOptions& opt) {
  restorelighting(opt);
  glDisable(GL_BLEND);
  texturingon(opt);
}

// The model view of the dialog plane at (x, y), shifted by d up-left (a pointer) or
// down-right (d negative, a press).
void toplane(TKVXApplication& app, float d, int32_t x, int32_t y) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(-0.635f - d, 0.476f + d, -1.5f);
  app.dialogtransform();
  glTranslatef(static_cast<float>(x) / kPlace, -static_cast<float>(y) / kPlace, 0.0f);
}

// Texturing off for a flat sprite or a negative picture; a texture bound when there is one.
void usetexture(bool flat, int32_t texture) {
  if (flat || texture < 0) {
    glDisable(GL_TEXTURE_2D);
  } else if (texture > 0) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  }
}

void vertex(float x, float y, float s, float t) {
  glTexCoord2f(s, t);
  glVertex3f(x, y, 0.0f);
}

}  // namespace

void TKVXApplication::drawsprite(const TSpriteDraw& sprite) {
  const int32_t p = sprite.picture, x = sprite.x, y = sprite.y, w = sprite.width, h = sprite.height;
  const int32_t state = sprite.state;
  const uint8_t flat = sprite.flat, m = sprite.mode;
  const float step = sprite.step, a = sprite.alpha, s1 = sprite.s1, s2 = sprite.s2, t = sprite.t;
  float b = sprite.blend;
  const bool marker = m == 4;
  TSheetCell cell;
  int32_t texture = p;
  if ((p >= 0 && p < kSheetCells) || marker) {
    cell = sheetcell(p);
    texture = elemtex;
  }
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);

  float v = 1.0f;
  const bool blend = !(kvx().blendingoff || flat);
  glDisable(GL_LIGHTING);
  if (b == -8.0f) {
    v = step;
  } else if (b == -7.0f) {
    glBlendFunc(GL_ONE, GL_ONE);  // additive
    b = 0.0f;
  } else {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  if (blend)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  if (a < 1.0f) v *= a;
  glColor4f(1.0f, 1.0f, 1.0f, v);

  // Under the pointer a sprite moves up and left, pressed down and right.
  float d = 0.0f;
  if (m == 0 && state == 1) d = 0.0025f;
  if (state == 2) d = -0.0025f;
  if (step <= 0.00001f) d = 0.0f;
  toplane(*this, d, x, y);
  glTranslatef(fw * (p == pic_caret ? 0.05f : 0.5f) / kPlace, -fh * 0.5f / kPlace, 0.0f);

  if (marker) {
    if (b == 2.0f) glTranslatef(0.0f, 0.0f, -0.1f);
    glRotatef(getslot(1), 1.0f, 0.0f, 0.0f);
    glRotatef(getslot(2), 0.0f, 1.0f, 0.0f);
    glRotatef(getslot(3), 0.0f, 0.0f, 1.0f);
  }

  if (b == -8.0f) {
    // The picture's own brightness decides how much of it covers the background.
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    if (!flat && texture > 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glColor4f(v, v, v, 1.0f);
    glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
    glEnable(GL_BLEND);
  } else {
    usetexture(flat, texture);
    if (p == pic_dark) glColor4f(0.0f, 0.0f, 0.0f, 0.4f * v);
    if (p == pic_highlight) glColor4f(1.0f, 1.0f, 1.0f, 0.64f * v - 0.08f);
    if (p == pic_white2) glColor4f(1.0f, 1.0f, 1.0f, 0.4f * v);
    if (m == 10) {
      glDisable(GL_BLEND);
      glColor4f(v, v, v, 1.0f);
    }
    if (p == pic_white) glColor4f(1.0f, 1.0f, 1.0f, 0.45f * v);
    if (p == pic_caret) glColor4f(1.0f, 1.0f, 1.0f, v);
    if (flat) glColor4f(b, 0.0f, 0.0f, v);
  }

  const float hw = fw / 2 / kQuad, hh = fh / 2 / kQuad;
  if (marker) {
    // A turning marker: the lower half of its cell band in front, the upper half behind.
    glBegin(GL_QUADS);
    vertex(-hw, -hh, cell.cs, cell.ct);
    vertex(hw, -hh, cell.cs + cell.cw, cell.ct);
    vertex(hw, hh, cell.cs + cell.cw, cell.ct + cell.ch / 2);
    vertex(-hw, hh, cell.cs, cell.ct + cell.ch / 2);
    glEnd();
    glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
    glBegin(GL_QUADS);
    vertex(-hw, -hh, cell.cs, cell.ct + cell.ch);
    vertex(hw, -hh, cell.cs + cell.cw, cell.ct + cell.ch);
    vertex(hw, hh, cell.cs + cell.cw, cell.ct + cell.ch / 2);
    vertex(-hw, hh, cell.cs, cell.ct + cell.ch / 2);
    glEnd();
  } else if (cell.cw == 1.0f && (flat || p >= 0)) {
    // A whole picture; in the view from above it turns with the table.
    const int mode = glneighbours::tableviewmode();
    if (topview && topview() && (mode == 1 || mode == 2)) {
      glRotatef(-25.0f, 1.0f, 0.0f, 0.0f);
      switch (spriteturn ? spriteturn() : 0) {
        case 1:
          glRotatef(-25.0f, 0.0f, 0.0f, 1.0f);
          glTranslatef(-200.0f / kQuad, 200.0f / kQuad, 0.0f);
          break;
        case 3:
          glRotatef(-70.0f, 0.0f, 0.0f, 1.0f);
          break;
        case 4:
          glRotatef(-100.0f, 0.0f, 0.0f, 1.0f);
          break;
        default:
          break;
      }
      glScalef(2.0f, 2.0f, 2.0f);
    }
    glBegin(GL_QUADS);
    vertex(-hw, -hh, 0.0f, 0.0f);
    vertex(hw, -hh, s1 * s2, 0.0f);
    vertex(hw, hh, s1 * s2, t);
    vertex(-hw, hh, 0.0f, t);
    glEnd();
  } else {
    // The cell quad, from its lower-left corner, every corner given twice.
    if (p == pic_caret) glScalef(0.1f, 1.0f, 1.0f);
    glTranslatef(-hw, -hh, 0.0f);
    const bool stretched = p == labelpic && texture == elemtex;
    const auto& bg = appopt.colours[TKVXOptions::elementbg];
    static const int corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glBegin(GL_POLYGON);
    for (const auto& c : corners) {
      const int f = c[0], g = c[1];
      for (int twice = 0; twice < 2; ++twice) {
        if (texture != 0) {
          const TTexPoint tp = cellpoint(cell, f, g, stretched, fw);
          glTexCoord2f(tp.s, tp.t);
        }
        if (p == pic_dark)
          glColor4f(bg[0], bg[1], bg[2], ((1.0f - static_cast<float>(f)) * static_cast<float>(g) * 0.4f + 0.18f) * a * 2.0f * bg[3]);
        glVertex3f(static_cast<float>(f) * fw / kQuad, static_cast<float>(g) * fh / kQuad, 0.0f);
      }
    }
    glEnd();
  }
  restore(appopt);
}

void TKVXApplication::drawthumb(int32_t p, int32_t x, int32_t y, int32_t w, int32_t h, int32_t, uint8_t flat,
                                float a) {
  const int32_t texture = p == elempics[kThumbPicture] ? elemtex : p;
  if (flat || kvx().blendingoff)
    glDisable(GL_BLEND);
  else
    glEnable(GL_BLEND);
  glDisable(GL_LIGHTING);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 1.0f, 1.0f, a);
  toplane(*this, 0.0f, x, y);
  usetexture(flat, texture);
  if (texture == pic_dark) glColor4f(0.0f, 0.0f, 0.0f, 0.4f * a);
  if (texture == pic_highlight) glColor4f(0.0f, 0.0f, 1.0f, 0.4f * a);
  if (flat) glColor4f(1.0f, 0.0f, 0.0f, a);

  // Caps of 5 units at both ends; only the middle stretches.
  const float e = 5.0f / kQuad, right = static_cast<float>(w) / kQuad, bottom = -static_cast<float>(h) / kQuad;
  const float bands[3][4] = {{bottom, bottom + e, 0.4f, 0.48f}, {bottom + e, -e, 0.48f, 0.72f}, {-e, 0.0f, 0.72f, 0.8f}};
  glBegin(GL_QUADS);
  for (const auto& band : bands) {
    vertex(0.0f, band[0], 0.625f, band[2]);
    vertex(right, band[0], 0.75f, band[2]);
    vertex(right, band[1], 0.75f, band[3]);
    vertex(0.0f, band[1], 0.625f, band[3]);
  }
  glEnd();
  restore(appopt);
}

void TKVXApplication::drawstripcell(int32_t texture, int32_t x, int32_t y, int32_t w, int32_t h, int32_t state,
                                    float s0, float s1, float a, int32_t row) {
  sys::checkrange(texture, 0, std::numeric_limits<int32_t>::max(), "strip texture");
  glEnable(GL_BLEND);
  glDisable(GL_LIGHTING);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 1.0f, 1.0f, a);
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  toplane(*this, state == 2 ? -0.0025f : 0.0f, x, y);
  glTranslatef(fw * 0.5f / kPlace, -fh * 0.5f / kPlace, 0.0f);
  const float t0 = row == 2 ? 0.5f : 0.0f, t1 = row == 1 ? 0.5f : 1.0f;
  texturingon(appopt);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  const float hw = fw / 2 / kQuad, hh = fh / 2 / kQuad;
  glBegin(GL_QUADS);
  vertex(-hw, -hh, s0, t0);
  vertex(hw, -hh, s1, t0);
  vertex(hw, hh, s1, t1);
  vertex(-hw, hh, s0, t1);
  glEnd();
  restore(appopt);
}

bool TKVXApplication::setorigin(float x, float y) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(-0.635f, 0.445f, -1.5f);
  dialogtransform();
  glTranslatef(x / 639.0f, -y / 639.0f, 0.0f);
  return true;
}

}  // namespace korvex
