// The card sheet mesh, its outline and its shadow volume.
#include "tableview/cardsheet.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/tableenv.h"
#include "tableview/tablegeometry.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace glu {

namespace {

using Point = TOutlinePoint;
// Limit for each of the outline lists A and B: record() drops later points silently, so higher
// corner or strip counts can cut an outline short.
constexpr size_t kOutlineMax = 40;

int detaillevel() {
  const korvex::TKVXApplication* a = central::links().app;
  return a ? a->appopt.detail3d : 0;
}
bool nogame() { return central::screenmode() == 0; }

void record(std::vector<Point>& list, const Point& p) {
  if (list.size() < kOutlineMax) list.push_back(p);
}

// The sheet's working values for one card side.
struct Sheet {
  const TSheetCard& c;
  float m, k, r;       // corner height and width as fractions, twice the height
  float w, h;          // size in sheet units
  float lo, hi;        // texture crop
  bool recording;      // layer 2: the outline is recorded
  bool mirror;         // layer 4
  bool canastapile;    // the Canasta side-view pile in the mirror layer

  explicit Sheet(const TSheetCard& card) : c(card) {
    // The corner size is a percentage of the height, and k expresses the same length as a fraction
    // of the width. With corner 5 on 178 x 290, m = 0.05 and k is about 0.081.
    m = c.corner / 100;
    k = m * c.height / c.width;
    r = 2 * m;
    w = c.width / 497;
    h = c.height / 497;
    texturecrop(c, lo, hi);
    recording = tvs().drawlayer == 2;
    mirror = tvs().drawlayer == 4;
    canastapile = issideview() && iscanastasideview() && c.stack == 12 && mirror;
  }

  // One vertex of the sheet; `list` 0 records into B, 1 into A (layer 2).
  void vertex(float u, float v, int list) const {
    const Point p{u * w + bendat(c, 0, u, v), v * h + bendat(c, 1, u, v), bendat(c, 2, u, v)};
    if (recording) {
      // A back side records nothing, and since drawsheet has just cleared the lists, shadowvolume
      // then finds list A empty and returns at once.
      if (!c.backside) record(list == 0 ? tvs().outlineB : tvs().outlineA, p);
      return;
    }
    auto& g = gl();
    const float tu = c.texflip ? 1 - u : u, tv = c.texflip ? 1 - v : v;
    if (tvs().drawlayer != 1) g.texcoord(lo + (hi - lo) * tu, tv);  // the plain layer has no texture
    if (c.vertexcolour) {
      c.vertexcolour(tu, tv);
    } else if (mirror) {
      const float a = c.reflow + (c.refhigh - c.reflow) * tv;
      g.color(c.r, c.g, c.b, a * c.alpha);
    } else {
      // The shade is full at tv = 0 and gone at tv = 1: shade 0.2 gives 0.8 of the colour at the
      // lower edge.
      const float s = 1 - c.shade * (1 - tv);
      g.color(c.r * s, c.g * s, c.b * s, c.alpha);
    }
    g.vertex(p.x, p.y, p.z);
  }

  // A quadratic corner with its control point at the card's corner (qu, qv), from (u0, v0)
  // to (u1, v1).
  void corner(float qu, float qv, float u0, float v0, float u1, float v1) const {
    // The Bezier curve is written as offsets from its control point, so only the two end weights
    // are needed. Both ends are emitted, n + 1 points; halfway, each weight is 0.25. With n = 1
    // the corner becomes a straight cut.
    const int n = cornerpoints(c);
    for (int i = 0; i <= n; ++i) {
      const float s = static_cast<float>(i) / n;
      const float a = (1 - s) * (1 - s), b = s * s;
      vertex(qu + a * (u0 - qu) + b * (u1 - qu), qv + a * (v0 - qv) + b * (v1 - qv), 1);
    }
  }

  // The selection name is loaded ahead of begin because OpenGL accepts no name change between
  // begin and end.
  void piece(GLenum mode) const {
    if (recording) return;
    gl().loadname(c.name);
    gl().begin(mode);
  }
  void endpiece() const {
    if (!recording) gl().end();
  }

  // The strip starts at v = cc, u = d. Upright it climbs by a in v and spans the whole width;
  // across, it runs by b in u and spans the whole height. One long edge goes to list B and the
  // other to A, which lets the outline close.
  void strip(float a, float b, float cc, float d) const {
    const int f = stripsegments(c);
    const bool corners = central::tablelook().plates.taloncorners;
    if (recording && corners && isclosedpile(c.stack) && c.stack == 11 && c.resting && (detaillevel() <= 2) &&
        tvs().outlineC.size() <= 4) {
      for (const auto& q : {std::pair{cc + 0.1f, d}, {cc + 0.1f, d + 1}, {cc + 0.9f, d}, {cc + 0.9f, d + 1}})
        tvs().outlineC.push_back({q.first * w, q.second * h, 0});
    }
    piece(GL_TRIANGLE_STRIP);
    for (int j = 0; j <= f; ++j) {
      const float t = static_cast<float>(j) / f;
      if (!c.across) {
        const float v = cc + a * t * (canastapile ? 0.67f : 1.0f);
        vertex(d, v, 0);
        vertex(d + 1, v, 1);
      } else {
        const float u = d + b * t;
        vertex(u, cc + 1, 0);
        vertex(u, cc, 1);
      }
    }
    endpiece();
  }
};

}  // namespace

// The adjustments build on each other, so their order counts: the simplified limit comes after the
// additions for the empty screen, and the extra segment for stacks 1 and 11 comes on top of that
// limit. Detail 3 without a game gives 4, then 6, then 3 when simplified, then 4 on stack 1. The
// result stays at least 1, as strip() divides by it.
int stripsegments(const TSheetCard& c) {
  static const int counts[5] = {1, 2, 4, 6, 8};
  const int d = detaillevel();
  int f = d >= 1 && d <= 5 ? counts[d - 1] : 4;
  const central::TPlateLook& l = central::tablelook().plates;
  if (l.fullstripsbelow > 0 && c.stack < l.fullstripsbelow) f = std::max(f, 4);
  if (nogame()) f += 2;
  // Two cases escape the limit: the recorded outline of stack 1 and a card in motion of kind 1.
  if (!(c.stack == 1 && tvs().drawlayer == 2) && (c.resting || c.motionkind != 1) && tvs().simplecards)
    f = std::min(f, d <= 1 ? 2 : 3);
  if ((c.stack == 1 || c.stack == 11) && f > 1) f += 1;
  const bool canastapile = iscanastasideview() && c.stack == 12 && tvs().drawlayer == 4;
  const int far = l.farstack;
  // This comes last so that it overrides everything above: resting cards on far stacks or closed
  // piles get a single segment.
  if (!canastapile && c.resting && (c.stack > far || isclosedpile(c.stack))) f = 1;
  return f;
}

// Steps of one rounded corner, at least 1 because corner() divides by it. A detail level outside 1
// to 5 counts as 4.
int cornerpoints(const TSheetCard& c) {
  const int d = detaillevel();
  int n = d >= 1 && d <= 5 ? d : 4;
  if (nogame()) n += 1;
  if (tvs().simplecards) n = std::min(n, 2);
  if ((c.stack == 1 || c.stack == 11) && n > 1) n += 1;
  if (c.stack == 11 && c.resting && c.index > 0 && c.index < glu::stackat(11).anz) n = std::min(n, 4);
  return n;
}

// The height is a parabola, zero on the middle line, and the cubic shift draws the raised edges
// towards the middle. With bend 10 and no falloff, both edges rise by 0.1 and move inwards by 100
// / 6400, about 0.016.
float bendat(const TSheetCard& c, int kind, float u, float v) {
  if (c.bend == 0) return 0;
  float z, shift;
  if (!c.across) {
    // Mirroring u here and negating z at the end puts the back on the front's curve once it is
    // turned half round its upright axis; the across case does the same with v.
    if (c.backside) u = 1 - u;
    const float h = c.bend * (1 - u * c.falloff), l = 2 * v - 1;
    z = h * l * l / 100;
    shift = -h * h * l * l * l / 6400;
    if (kind == 0) return 0;
    if (kind == 1) return shift;
  } else {
    if (c.backside) v = 1 - v;
    const float h = c.bend * (1 - v * c.falloff) * c.width / c.height, l = 2 * u - 1;
    z = h * l * l / 100;
    shift = -h * h * l * l * l / 6400;
    if (kind == 1) return 0;
    if (kind == 0) return shift;
  }
  return c.backside ? -z : z;
}

void texturecrop(const TSheetCard& c, float& lo, float& hi) {
  lo = 0;
  hi = 1;
  if (c.texture != TSheetCard::face) return;
  const auto& crop = central::tablelook().plates.facecrop;
  // When the look's own crop declines, whatever it wrote to lo and hi is replaced by the fixed
  // crop below.
  if (crop && crop(tableenv().facestyle, lo, hi)) return;
  lo = 0.05f;
  hi = 0.94f;
}

// In layer 2 shadowvolume must follow before the next card, because each call there empties the
// lists first.
void drawsheet(const TSheetCard& c) {
  const Sheet s(c);
  if (s.recording) {
    tvs().outlineA.clear();
    tvs().outlineB.clear();
    tvs().outlineC.clear();
  }
  const float m = s.m, k = s.k, r = s.r;
  if (s.canastapile) {
    s.strip(1 - r, 0, 0.4f, 0);
    return;
  }
  // Lower cap, strip, upper cap: the caps end at v = m and 1 - m, where the strip begins and ends.
  // The order also matters for the outline, since list A then runs along the bottom, up the right
  // side and back over the top.
  if (!c.across) {
    s.piece(GL_POLYGON);
    s.corner(0, 0, 0, m, k, 0);
    s.corner(1, 0, 1 - k, 0, 1, m);
    s.endpiece();
    s.strip(1 - r, 0, m, 0);
    s.piece(GL_POLYGON);
    s.corner(1, 1, 1, 1 - m, 1 - k, 1);
    s.corner(0, 1, k, 1, 0, 1 - m);
    s.endpiece();
  } else {
    // m * hw equals k, so this strip runs from u = k to 1 - k between the left and right caps.
    const float hw = c.height / c.width;
    s.piece(GL_POLYGON);
    s.corner(0, 1, k, 1, 0, 1 - m);
    s.corner(0, 0, 0, m, k, 0);
    s.endpiece();
    s.strip(0, 1 - r * hw, 0, m * hw);
    s.piece(GL_POLYGON);
    s.corner(1, 0, 1 - k, 0, 1, m);
    s.corner(1, 1, 1, 1 - m, 1 - k, 1);
    s.endpiece();
  }
}

// The numbers differ from those of Sheet::vertex: here 0 is list A and 1 is list B, while there 0
// records into B.
int outlinecount(int list) {
  const TTableViewState& s = tvs();
  return static_cast<int>(list == 0 ? s.outlineA.size() : list == 1 ? s.outlineB.size() : s.outlineC.size());
}

bool invertmatrix3(const double m[16], double out[9]) {
  // Rows i, columns j of the rotation part: element (i, j) is m[j * 4 + i].
  auto e = [&](int i, int j) { return m[j * 4 + i]; };
  const double c00 = e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1);
  const double c01 = e(1, 2) * e(2, 0) - e(1, 0) * e(2, 2);
  const double c02 = e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0);
  const double det = e(0, 0) * c00 + e(0, 1) * c01 + e(0, 2) * c02;
  // Written as a negated comparison so that a NaN determinant is refused too. A uniform scale
  // below about 0.001 also counts as flat.
  if (!(std::fabs(det) > 1e-9)) return false;
  const double inv = 1 / det;
  // out is row-major: out[i * 3 + j].
  out[0] = c00 * inv;
  out[1] = (e(0, 2) * e(2, 1) - e(0, 1) * e(2, 2)) * inv;
  out[2] = (e(0, 1) * e(1, 2) - e(0, 2) * e(1, 1)) * inv;
  out[3] = c01 * inv;
  out[4] = (e(0, 0) * e(2, 2) - e(0, 2) * e(2, 0)) * inv;
  out[5] = (e(0, 2) * e(1, 0) - e(0, 0) * e(1, 2)) * inv;
  out[6] = c02 * inv;
  out[7] = (e(0, 1) * e(2, 0) - e(0, 0) * e(2, 1)) * inv;
  out[8] = (e(0, 0) * e(1, 1) - e(0, 1) * e(1, 0)) * inv;
  return true;
}

// out must not be the same array as v, since out[0] is written before v[0] is read for the next
// row.
void rotatevector(const double m[9], const double v[3], double out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = m[i * 3] * v[0] + m[i * 3 + 1] * v[1] + m[i * 3 + 2] * v[2];
}

unsigned shadowcull(const double mv[16]) {
  auto dist = [](double x, double y, double z) {
    const double dx = x - 10, dy = y - 10, dz = z - 20;
    return dx * dx + dy * dy + dz * dz;
  };
  // Compares the origin with a point 0.1 along the z axis. For the identity, d1 = 596.01 and d2 =
  // 600, so z turns towards the light's side and GL_FRONT is culled unless shadowfrontpass is set.
  const double d1 = dist(mv[12] + 0.1 * mv[8], mv[13] + 0.1 * mv[9], mv[14] + 0.1 * mv[10]);
  const double d2 = dist(mv[12], mv[13], mv[14]);
  const bool front = d1 < d2 ? !tvs().shadowfrontpass : tvs().shadowfrontpass;
  return front ? GL_FRONT : GL_BACK;
}

bool shadowlightin(const double mv[16], double l[3]) {
  double inv[9];
  if (!invertmatrix3(mv, inv)) return false;
  // The translation is removed first because the inverse covers only the rotation part. With the
  // identity moved to (0, 0, -10), the light lies at (20, 20, 50).
  const double light[3] = {20 - mv[12], 20 - mv[13], 40 - mv[14]};
  rotatevector(inv, light, l);
  return true;
}

bool shadowlight(TGLCalls& g, double l[3]) {
  double mv[16];
  g.getmodelview(mv);
  if (!shadowlightin(mv, l)) return false;
  g.cullface(shadowcull(mv));
  return true;
}

// Builds the side walls as one quad strip from each outline point and its far copy. Texturing and
// blending are switched off and not restored here, so whatever is drawn next must set them itself.
void shadowvolume(const TSheetCard& c) {
  if (tvs().outlineA.empty()) return;
  auto& g = gl();
  double l[3];
  // A matrix that squashes the card flat has no inverse: such a card casts no shadow.
  if (!shadowlight(g, l)) return;
  const bool reduced = detaillevel() <= 2 && isclosedpile(c.stack);
  if (reduced && c.index == 1 && c.resting) return;
  g.disable(GL_TEXTURE_2D);
  g.color(1, 1, 1, 1);
  g.disable(GL_BLEND);
  g.begin(GL_QUAD_STRIP);
  auto emit = [&](Point p) {
    if (p.x == -10) return;
    if (reduced) p.y *= 0.99f;
    g.vertex(p.x, p.y, p.z);
    // 11p - 10l is p + 10(p - l): the point is pushed away from the light by ten times its
    // distance. With p.z = 0 and l.z = 40 the far end lies at -400.
    g.vertex(static_cast<float>(11 * p.x - 10 * l[0]), static_cast<float>(11 * p.y - 10 * l[1]),
             static_cast<float>(11 * p.z - 10 * l[2]));
  };
  // B is read forwards and A backwards, so the walls go round the card and finish at A's first
  // point, which is also where B began.
  for (const Point& p : tvs().outlineB) emit(p);
  emit(tvs().outlineA.front());
  for (auto it = tvs().outlineA.rbegin(); it != tvs().outlineA.rend(); ++it) emit(*it);
  if (tvs().outlineC.size() == 8 && !c.resting)
    for (const Point& p : tvs().outlineC) emit(p);
  g.end();
  enablecap(GL_CULL_FACE);
}

}  // namespace glu
