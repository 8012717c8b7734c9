// The table top in its four styles: square, round, rippled and oval with felt, wooden ring
// and padded rail. Each style is drawn by layer: the textured top, its light map, and the
// plain shapes for the mirror's stencil mark and the depth buffer.
#include <GL/gl.h>

#include <cmath>

#include "core/central.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/tableenv.h"
#include "tableview/tablegeometry.h"

namespace glu {

namespace {

// Gives 0 without an application, which bydetail treats as out of range and answers with its
// fallback count.
int detaillevel() {
  const korvex::TKVXApplication* a = central::links().app;
  return a ? a->appopt.detail3d : 0;
}
// A count by detail level 1..5, or `other` when the level is out of range.
int bydetail(const int (&counts)[5], int other) {
  const int d = detaillevel();
  return d >= 1 && d <= 5 ? counts[d - 1] : other;
}

unsigned envpicture(EnvPicture p) {
  const TTextureSource* s = texturesource();
  return s ? s->texture(p) : 0;
}

const central::TPlateLook& look() { return central::tablelook().plates; }

// The game's shift of a table that lies aside; none when it is zero.
void shift(const central::TPlateShift& s) {
  if (s.x != 0 || s.y != 0 || s.z != 0) gl().translate(s.x, s.y, s.z);
}

// Texture coordinate unless the layer is plain.
void tex(const TTablePass& p, float s, float t) {
  if (!p.plain) gl().texcoord(s, t);
}

}  // namespace

// setcamera loads the matrix afresh, so repeated calls do not add up. The steps after it tilt and
// place the table, and everything a style draws is relative to this frame.
void tabletransform() {
  auto& g = gl();
  setcamera();
  g.translate(0, 0.12f, 0);
  g.rotate(-55, 1, 0, 0);
  g.translate(0, 2.4f, 0.2f);
  g.translate(-1.62f, 3.15f, -2.57f);
}

namespace {

// The frame and the transparency of the top (not for the light map).
void tableframe(const TTablePass& p) {
  tabletransform();
  // The alpha falls from 1 towards 0 as the value rises to 99; 33 gives about 0.67. Blending and
  // colour stay set for the drawing that follows.
  const int tr = tableenv().transparenz;
  if (!p.lightmap && tr > 0) {
    enablecap(GL_BLEND);
    gl().blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl().color(1, 1, 1, 1 - tr / 99.0f);
  }
  shift(look().tableframe);
}

}  // namespace

void drawsquaretable(const TTablePass& p) {
  auto& g = gl();
  tableframe(p);
  // ey is negative, so the top runs from y0 downwards, about 3.51 wide and 3.39 deep.
  const float ex = 3.3f * 1.065f, ey = -3.625f * 0.935f, x0 = 0, y0 = -0.14f, z = 0;
  g.rotate(3, 0, 0, 1);
  g.translate(-0.2f, -0.2f, 0);
  g.begin(GL_TRIANGLE_FAN);
  tex(p, p.rs / 2, p.rt / 2);
  g.vertex(x0 + ex / 2, y0 + ey / 2, z);
  tex(p, 0, 0);
  g.vertex(x0, y0, z);
  tex(p, 0, p.rt);
  g.vertex(x0, y0 + ey, z);
  tex(p, p.rs, p.rt);
  g.vertex(x0 + ex, y0 + ey, z);
  tex(p, p.rs, 0);
  g.vertex(x0 + ex, y0, z);
  // Repeats the first corner to close the fan.
  tex(p, 0, 0);
  g.vertex(x0, y0, z);
  g.end();
  // Only the side at y0 + ey gets an edge, 0.2 deep, with its picture repeated kbreite times. The
  // stencil mark needs the top alone.
  if (!p.stencilmark && p.edge) {
    if (!p.plain) g.bindtexture(p.edge);
    const float k = static_cast<float>(tableenv().kbreite), y = y0 + ey;
    g.begin(GL_QUADS);
    tex(p, 0, 0);
    g.vertex(x0, y, z - 0.2f);
    tex(p, k, 0);
    g.vertex(x0 + ex, y, z - 0.2f);
    tex(p, k, 1);
    g.vertex(x0 + ex, y, z);
    tex(p, 0, 1);
    g.vertex(x0, y, z);
    g.end();
  }
}

void drawroundtable(const TTablePass& p) {
  auto& g = gl();
  tableframe(p);
  const TTableEnv& e = tableenv();
  const float cx = 1.68f, cy = -2.1f, r = 1.8f * tablescale(true), z = 0;
  static const int narrow[5] = {30, 44, 60, 80, 104}, wide[5] = {40, 54, 68, 88, 110};
  const int n = bydetail(iswidescreen() ? wide : narrow, 48);
  const float o = p.lightmap ? 0.018f : 0.0f;
  const bool side = issideview(), top = istopview();
  const bool clear = e.transparenz > 10;
  shift(look().roundtable);
  g.translate(-0.0336f, 0, 0);
  if (side) g.translate(0, -0.45f, 0);
  // The first part of the rim uses every point, the rest every second one. The edge strip below
  // runs over that same first part with every point, so both share their vertices and no gaps
  // open. All the counts are even, which makes j = n a used point that closes the ring.
  auto used = [&](int j) { return j % 2 == 0 || j <= n / 2.75f; };
  auto point = [&](int j, float& c, float& s) {
    // The remainder makes the last point exactly equal to the first. The angle starts at -2.7, so
    // the first part of the rim is the near side.
    const float a = 2 * 3.1406f * (j % n) / n - 2.7f;
    c = std::cos(a);
    s = std::sin(a);
  };
  auto lowered = [&](int j) {
    // In the side view the rim between 5% and 35% is pushed out along a parabola: about 0.055 at
    // 20%, nothing at either end. Top and edge both use it and so stay joined.
    const float q = static_cast<float>(j) / n;
    return side && q > 0.05f && q < 0.35f ? 35 * (1 - std::pow((q - 0.2f) / 0.15f, 2.0f)) / 639 : 0.0f;
  };
  g.begin(GL_TRIANGLE_FAN);
  if (clear) {
    const float k = (e.transparenz / 150.0f) / 1.2f;  // the centre's sine taken as 0
    g.color(1, 1, 1, side ? 0.65f - k : top ? 0.75f - 0.8f * k : 1 - k);
  }
  tex(p, 0.48f * p.rs + o, side ? 0.192f * p.rt : 0.48f * p.rt);
  g.vertex(cx, side ? 1.6f * cy : cy, z);
  for (int j = 0; j <= n; ++j) {
    if (!used(j)) continue;
    float c, s;
    point(j, c, s);
    // The near rim is more transparent than the far one. With transparenz at 60 the alpha is 0
    // where s = -1 and 0.8 where s = 1.
    if (clear) g.color(1, 1, 1, 1 - (e.transparenz / 150.0f) / (0.8f * s + 1.2f));
    tex(p, (c + 1) / 2 * 0.96f * p.rs + o, (s + 1) / 2 * 0.96f * p.rt);
    g.vertex(r * c + cx, r * s + cy - lowered(j), z);
  }
  g.end();
  if (!p.stencilmark && p.edge) {
    if (!p.plain) g.bindtexture(p.edge);
    float band = 0.18f;
    if (clear) {
      band = 0.06f;
      // The edge takes half the transparency: 60 gives an alpha of about 0.7.
      g.color(1, 1, 1, 1 - e.transparenz / 99.0f * 0.5f);
    }
    g.begin(GL_QUAD_STRIP);
    for (int j = 0; j <= n / 2.75f; ++j) {
      float c, s;
      point(j, c, s);
      const float x = r * c + cx, y = r * s + cy - lowered(j);
      const float t = static_cast<float>(j) / n * e.kbreite + o;
      tex(p, t, 0.01f);
      g.vertex(x, y, z);
      tex(p, t, 0.99f);
      g.vertex(x, y, z - band);
    }
    g.end();
  }
}

// Gives a height between 0 and 0.0125. It depends on x alone, so neighbouring strips get the same
// height along their common side.
float wave(float x) { return (0.0125f - std::sin(3000 * x) / 80) / 2; }

// The y of one long side at fraction t of the length; side 0 is the far one, as F is negative. In
// the middle (t = 0.5) the sides lie at b + 0.06 F and b + 1.11 F, at the ends at b + 0.39 F and
// about b + 0.91 F, so the table is widest in the middle.
float waveoutline(int side, float t, float b) {
  const float scale = tablescale(true), F = -3.625f * scale;
  float d = 1;
  if (t < 0.08f) d = 1 - (0.08f - t);
  else if (t > 0.92f) d = 1 - (t - 0.92f);
  float e = 0;
  if (t < 0.3f) e = 0.3f - t;
  else if (t > 0.7f) e = t - 0.7f;
  const float c = std::sin((0.5f * t + 0.25f) * 3.14159f);
  float g;
  if (side == 1) {
    g = c * c - 0.2f;
    // Replaces the widening at the ends, which therefore acts on side 0 only.
    e = d;
  } else {
    g = 1.2f - c * c;
  }
  return 0.6f * e * F + b + 0.3f * g * F + 0.27f * side * F;
}

void drawwavetable(const TTablePass& p) {
  auto& g = gl();
  tableframe(p);
  g.rotate(7, 0, 0, 1);
  g.translate(-1.3f, -1.12f, 0);
  g.rotate(30, 0, 0, 1);
  static const int counts[5] = {10, 16, 22, 30, 40};
  const int n = bydetail(counts, 22);
  shift(look().wavetable);
  const float E = 3.3f * tablescale(true), z = 0;
  // Every strip uses the same offset, so neighbouring strips meet without a step.
  const float b = -0.15f;
  for (int i = 0; i < n; ++i) {
    const float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
    const float x0 = 1.06f * E * t0, x1 = 1.06f * E * t1;
    const float n0 = waveoutline(0, t0, b), f0 = waveoutline(1, t0, b);
    const float n1 = waveoutline(0, t1, b), f1 = waveoutline(1, t1, b);
    g.begin(GL_TRIANGLE_FAN);
    // Each strip is its own fan around the mean of its four corners, so the ripple also shows
    // inside the strip.
    tex(p, (t0 + t1) / 2 * p.rs, p.rt / 2);
    g.vertex((x0 + x1) / 2, (n0 + f0 + n1 + f1) / 4, z - wave(x0 + x1));
    tex(p, p.rs * t0, 0);
    g.vertex(x0, n0, z - wave(x0));
    tex(p, p.rs * t0, p.rt);
    g.vertex(x0, f0, z - wave(x0));
    tex(p, p.rs * t1, p.rt);
    g.vertex(x1, f1, z - wave(x1));
    tex(p, p.rs * t1, 0);
    g.vertex(x1, n1, z - wave(x1));
    tex(p, p.rs * t0, 0);
    g.vertex(x0, n0, z - wave(x0));
    g.end();
  }
}

// The points lie on a circle of radius 0.8; the oval comes from the different x and y factors of
// the callers. The angle starts at -1.4, near the viewer, so both ends of the j range lie on the
// near side.
void ovalpoint(int j, int n, float& c, float& s) {
  const float a = 6.2812f * static_cast<float>(j % n) / n - 1.4f;
  c = 0.8f * std::cos(a);
  s = 0.8f * std::sin(a);
}

float railshade(float h, float b, float q) {
  // The base brightness follows the height. One half of the rail gets a highlight on its outer
  // part, the other on its inner part, each adding about 0.4 at most.
  float v = 8 * h;
  if (q < 0.5f && b > 0.55f) v += (b - 0.55f) * (b - 0.55f) * (1 - b) * 30;
  else if (q > 0.5f && b < 0.45f) v += b * (0.45f - b) * (0.45f - b) * 30;
  return v;
}

void drawovaltable(const TTablePass& p) {
  auto& g = gl();
  tableframe(p);
  const TTableEnv& e = tableenv();
  const int style = e.rund;
  g.translate(-3.3f * 0.027f, 0, 0);
  g.translate(-0.25665f, 0, 0);
  const float cx = 1.97f, cy = -2.1f, z = 0;
  static const int counts[5] = {30, 44, 60, 80, 104};
  const int n = bydetail(counts, 48);
  const int m = n / 16 + 3;
  float r = 2.16f * tablescale(true);
  r *= look().ovalgrow;
  shift(look().ovaltable);
  auto used = [&](int j) { return j % 2 == 0 || j <= 0.2f * n || j >= 0.8f * n; };

  // Felt.
  if (!p.markorglow || style == 4) {
    // The light map and style 6 use the texture already bound and cover the full circle; the other
    // styles bind the felt picture and draw a smaller oval.
    const bool own = p.lightmap || style == 6;
    float f = 0.9f, shx = 1, shy = 1, off = 0.016f;
    if (!own) {
      if (style == 5) g.color(1, 1, 1, 1);
      if (!p.plain) g.bindtexture(envpicture(EnvPicture::tisch2));
      f = style == 4 ? 0.2f : 2.4f;
      shy = 0.65f;
      // 0.65 * 1.19 equals the wooden ring's inner factor 0.65 * 1.4 * 0.85, so the felt ends
      // where the ring begins. Change them together.
      shx = 0.65f * 1.19f;
      off = 0;
    }
    g.begin(GL_TRIANGLE_FAN);
    tex(p, 0.48f * p.rs + off, 0.48f * p.rt);
    g.vertex(cx, cy, z);
    for (int j = 0; j <= n; ++j) {
      if (!used(j)) continue;
      float c, s;
      ovalpoint(j, n, c, s);
      // The light map is scaled about its middle: c = 0.8 gives (1 + 0.72) / 2 = 0.86 before the
      // last factors. The felt coordinates grow from the corner instead.
      if (p.lightmap) tex(p, f * ((1 / f + c) / 2) * 0.96f * p.rs + 0.016f, f * ((1 / f + s) / 2) * 0.96f * p.rt);
      else tex(p, f * (c + 1) / 2 * 0.96f * p.rs + off, f * (s + 1) / 2 * 0.96f * p.rt);
      g.vertex(r * c * shx + cx, r * s * shy + cy, z);
    }
    g.end();
  }
  // Wooden ring.
  if (!p.lightmap && style != 6 && (!p.markorglow || style == 3 || style == 5)) {
    float f = 1;
    if (style == 4) g.color(1, 1, 1, 1);
    if (style == 5) {
      g.color(1, 1, 1, 1 - e.transparenz / 99.0f);
      f = 0.2f;
    }
    if (!p.plain) g.bindtexture(envpicture(EnvPicture::tisch));
    g.begin(GL_TRIANGLE_STRIP);
    for (int j = 0; j <= n; ++j) {
      if (!used(j)) continue;
      float c, s;
      ovalpoint(j, n, c, s);
      const float ix = 0.65f * 1.4f * 0.85f * c, iy = 0.65f * s;
      tex(p, f * (ix + 1) / 2 * 0.96f * p.rs, f * (iy + 1) / 2 * 0.96f * p.rt);
      g.vertex(r * ix + cx, r * iy + cy, z);
      tex(p, f * (c + 1) / 2 * 0.96f * p.rs, f * (s + 1) / 2 * 0.96f * p.rt);
      g.vertex(r * c + cx, r * s + cy, z);
    }
    g.end();
  }
  // Padded rail.
  if (!p.markorglow) {
    if (!p.plain) g.bindtexture(envpicture(EnvPicture::tisch3));
    enablecap(GL_LIGHTING);
    auto height = [&](int u) {
      // A half sine across the rail, flattened at the top: above 0.07 only 30% of the rise counts,
      // so the peak is 0.079 instead of 0.1.
      float h = 0.1f * std::sin(3.141f * u / m);
      if (h > 0.07f) h = 0.07f + 0.3f * (h - 0.07f);
      return h;
    };
    for (int u = 0; u < m; ++u) {
      // At u = 0 the width is zero, so the rail starts on the outer edge of the ring. Each strip
      // ends at the width and height where the next begins.
      const float w0 = 0.15f * u / m, w1 = 0.15f * (u + 1) / m;
      const float h0 = height(u), h1 = height(u + 1);
      g.begin(GL_TRIANGLE_STRIP);
      for (int j = 0; j <= n; ++j) {
        if (!used(j)) continue;
        float c, s;
        ovalpoint(j, n, c, s);
        const float q = static_cast<float>(j) / n;
        // Does not depend on u, so the picture changes along the rail but not across it.
        const float t0 = 6 * (c + 1) / 2 * 0.96f * p.rs, t1 = 6 * (s + 1) / 2 * 0.96f * p.rt;
        float k = railshade(h0, static_cast<float>(u) / m, q);
        if (!p.plain) g.color(k, k, k, 1);
        tex(p, t0, t1);
        g.vertex((w0 + 1) * c * r + cx, (1.4f * w0 + 1) * s * r + cy, z + h0);
        k = railshade(h1, static_cast<float>(u + 1) / m, q);
        if (!p.plain) g.color(k, k, k, 1);
        tex(p, t0, t1);
        g.vertex((w1 + 1) * c * r + cx, (1.4f * w1 + 1) * s * r + cy, z + h1);
      }
      g.end();
    }
  }
  g.enable(GL_TEXTURE_2D);
}

}  // namespace glu
