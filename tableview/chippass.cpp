// The chip pass: every chip the chip game gives (central::chips().chipsights) drawn as a
// solid into the table scene, at rest, lifted, on its arc or fading, and faded with its
// height in the mirror image of the table top. Chips are flat cylinders with the faces of
// the chip set's pictures and its edge strip in the colour of their value; coins show the
// coin pictures, markers theirs. Without the pictures the faces are rings in the colour of
// the value with stripes round the edge; coins are golden, markers white discs.
#include "tableview/chippass.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/central.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "tableview/cardsheet.h"
#include "tableview/chipmesh.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/plates.h"
#include "tableview/viewstate.h"
#include "tableview/tableenv.h"
#include "tableview/tablegeometry.h"

namespace glu {

namespace {

constexpr float twopi = 6.2831853f;

struct TRgb {
  float r, g, b;
};

// The chip's colour by its rank, as in the chip set's pictures: 1 white, 4 red, 20 blue,
// 40 green, 200 black; coins gold, markers white.
TRgb chipcolour(const central::TChipSight& c) {
  if (c.rank == 10) return {0.95f, 0.95f, 0.9f};
  if (c.coin) return c.rank >= 4 ? TRgb{0.85f, 0.72f, 0.3f} : TRgb{0.75f, 0.45f, 0.25f};
  static constexpr TRgb ranks[6] = {{1, 1, 1}, {0.92f, 0.92f, 0.88f}, {0.78f, 0.12f, 0.1f},
                                    {0.12f, 0.31f, 0.66f}, {0.12f, 0.54f, 0.24f}, {0.13f, 0.13f, 0.15f}};
  return ranks[std::clamp(c.rank, 1, 5)];
}

// The framework's quality of the 3-D scene, 1..5 (0 without a framework).
int quality() {
  const korvex::TKVXApplication* a = central::links().app;
  return a ? a->appopt.detail3d : 0;
}

TRgb scaled(const TRgb& c, float f) { return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f)}; }

// Which segments of a chip's edge the eye can see. A solid chip hides the far side of its
// edge behind the near side and its faces, so only that far side is left out; a fading chip,
// seen through, keeps it. Segment i runs from corner i to corner i + 1
// of the circle; the eye sees its outside when it lies beyond the segment's plane. An eye
// over the chip's own circle sees every segment (from inside).
struct TEdgeView {
  bool all = true;
  float ex = 0, ey = 0, r = 0;
  // A solid chip's: the eye's height in the chip's own frame, by which a closed chip's face
  // turned away from the eye lies behind the rest of the chip.
  bool solid = false;
  float ez = 0;
  // Marks in `seen` (0..n-1) the segments of the circle k of n segments that the eye sees.
  void mark(const TChipCircle& k, int n, std::vector<unsigned char>& seen) const {
    seen.assign(static_cast<size_t>(n), 1);
    if (all) return;
    const float edge = r * k.halfcos;
    for (int i = 0; i < n; ++i) seen[size_t(i)] = ex * k.midcos[size_t(i)] + ey * k.midsin[size_t(i)] > edge;
  }
};

// The edge as the eye at `eye` (the chip's own frame) sees it, for a chip of the radius r.
TEdgeView edgeview(const double eye[3], float r) {
  TEdgeView v;
  v.solid = true;
  v.ez = static_cast<float>(eye[2]);
  if (eye[0] * eye[0] + eye[1] * eye[1] <= 1.0201 * double(r) * double(r)) return v;
  v.all = false;
  v.ex = static_cast<float>(eye[0]);
  v.ey = static_cast<float>(eye[1]);
  v.r = r;
  return v;
}

void face(TChipMesh& m, const TChipCircle& o, float radius, float z, float up, int n, const TRgb& c, const TRgb& ring,
          float a) {
  const auto at = [&](int i) { return size_t(up > 0 ? i : n - i); };
  m.strip(0);
  m.colour(c.r, c.g, c.b, a);
  m.disc(n, [&](int i) { m.vertex(0.62f * radius * o.cosine[at(i)], 0.62f * radius * o.sine[at(i)], z); });
  // The ring between the inner disc and the edge, with the value's stripes.
  m.strip(0);
  for (int i = 0; i <= n; ++i) {
    const int k = up > 0 ? i : n - i;
    const float cx = o.cosine[size_t(k)], sy = o.sine[size_t(k)];
    const bool stripe = (k * 8 / n) % 2 == 0;
    const TRgb& col = stripe ? ring : c;
    m.colour(col.r, col.g, col.b, a);
    m.vertex(0.62f * radius * cx, 0.62f * radius * sy, z);
    m.vertex(radius * cx, radius * sy, z);
  }
}

// A face from the chip set's picture: the cell of the chip's rank (a marker's of its code),
// five cells side by side.
void pictureface(TChipMesh& m, const TChipCircle& o, unsigned picture, const central::TChipSight& c, float z, float up,
                 int n, float bright, float a) {
  const int cell = c.rank == 10 ? std::clamp(c.code, 0, 2) : std::clamp(c.rank, 1, 5) - 1;
  const float u = (float(cell) + 0.5f) / 5.0f, ru = 0.098f, rv = 0.49f;
  m.strip(picture);
  m.colour(bright, bright, bright, a);
  m.disc(n, [&](int i) {
    const size_t k = size_t(up > 0 ? i : n - i);
    m.texcoord(u + ru * o.cosine[k], 0.5f - rv * o.sine[k]);
    m.vertex(c.radius * o.cosine[k], c.radius * o.sine[k], z);
  });
}

// A covered chip shows only its edge: the chip on it hides its top, the chip or the table
// under it its bottom (which the mirror shows for the foot of a column). With the chip set's
// pictures the faces are the rank's picture and the edge strip takes the chip's colour;
// without them the faces are rings in the colour of the value.
void solid(TChipMesh& m, TChipPassWork& work, const central::TChipSight& c, float a, int n, float bright, bool mirror,
           const central::TChipPictures& pics, const TEdgeView& view, float foot = 0) {
  const TChipCircle& o = work.circle(n);
  const TRgb col = scaled(chipcolour(c), bright);
  const TRgb ring = scaled(c.rank == 10 ? TRgb{0.8f, 0.15f, 0.1f} : c.coin ? TRgb{0.95f, 0.85f, 0.45f} : TRgb{0.96f, 0.96f, 0.92f}, bright);
  const unsigned facepicture = c.rank == 10 ? pics.markerface : c.face == 1 && pics.reverse ? pics.reverse : pics.face;
  const unsigned edgepicture = c.rank == 10 ? pics.markeredge : pics.edge;
  const float r = c.radius, h = c.height;
  // A closed solid chip drawn opaque hides the face it turns away from the eye behind its
  // other face and its edge: that face is left out. (Blended, a face drawn first would still
  // show through.)
  const bool closed = !c.covered && view.solid && a >= 1.0f;
  const bool top = !c.covered && !(closed && view.ez < h);
  const bool bottom = (!c.covered || (mirror && c.level == 0)) && !(closed && view.ez > 0);
  if (facepicture != 0) {
    if (top) pictureface(m, o, facepicture, c, h, 1, n, bright, a);
    if (bottom) pictureface(m, o, facepicture, c, 0, -1, n, bright, a);
  } else {
    if (top) face(m, o, r, h, 1, n, col, ring, a);
    if (bottom) face(m, o, r, 0, -1, n, col, ring, a);
  }
  // A coin's edge is the metal of its picture; a chip's edge strip takes the chip's colour.
  const TRgb edge = edgepicture != 0 && c.coin ? TRgb{bright, bright, bright} : col;
  const auto corner = [&](int i) {
    const float cx = o.cosine[size_t(i)], sy = o.sine[size_t(i)];
    const bool stripe = edgepicture == 0 && c.rank != 10 && !c.coin && (i * 16 / n) % 2 == 0;
    // The edge is shaded by its side's turn to the light, front left above the table.
    const float lit = 0.5f + 0.4f * std::max(0.0f, -0.6f * cx - 0.8f * sy);
    const TRgb e = scaled(stripe ? ring : edge, lit);
    m.colour(e.r, e.g, e.b, a);
    m.texcoord(float(i) / float(n), -foot / h);
    m.vertex(r * cx, r * sy, -foot);
    m.texcoord(float(i) / float(n), 1);
    m.vertex(r * cx, r * sy, h);
  };
  // The edge in runs of segments the eye sees or does not see (at most four, as the seen side
  // may reach over corner 0). A covered chip is an open tube: through the gap a chip above it
  // leaves, the eye looks down onto the inside of its far side, which is drawn in coarser
  // segments after the near side, so that the depth test turns away the most of it before
  // the rasteriser textures and blends it; a closed chip's far side is left out.
  std::vector<unsigned char>& seen = work.seen;
  view.mark(o, n, seen);
  for (const bool near : {true, false}) {
    if (!near && !c.covered) break;
    for (int from = 0; from < n;) {
      const bool shown = seen[size_t(from)] != 0;
      int to = from;
      while (to < n && (seen[size_t(to)] != 0) == shown) ++to;
      if (shown == near) {
        const int step = shown ? 1 : 2;
        m.strip(edgepicture);
        for (int i = from; i < to; i += step) corner(i);
        corner(to);
      }
      from = to;
    }
  }
}

// The end of a shadow volume drawn out from the point p away from the light l (both in the
// chip table's frame, whose z is the table top's): ten times p's distance from the light, or
// where it reaches the lowest part of the table that takes a shadow, if that comes first;
// below it the shadow pass would cut the volume away. Ending there, no corner lies beyond the
// cut, and the rasteriser draws the volume without cutting it.
void volumeend(const float p[3], const double l[3], float out[3]) {
  const double dz = double(p[2]) - l[2];
  double k = 10;
  if (dz < 0) k = std::min(k, (lowestshadowreceiver() + 1e-3 - p[2]) / dz);
  k = std::max(k, 0.0);
  for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(p[i] + k * (p[i] - l[i]));
}

// The shadow volume of a chip's upper rim: the rim drawn out away from the light `l` (the chip
// table's frame).
void volume(TChipMesh& m, const TChipCircle& o, const TChipCaster& k, const double l[3], int n) {
  m.place(TChipPlace{});
  m.strip(0);
  for (int i = n; i >= 0; --i) {
    float p[3], e[3];
    k.at.apply(k.r * o.cosine[size_t(i)], k.r * o.sine[size_t(i)], k.h, p);
    volumeend(p, l, e);
    m.vertex(p[0], p[1], p[2]);
    m.vertex(e[0], e[1], e[2]);
  }
}

// The turn from a to b to c (x and y of the volumes' ends): above 0 counter-clockwise, below
// 0 clockwise, 0 on a line.
float turn(const TVolumeCorner& a, const TVolumeCorner& b, const TVolumeCorner& c) {
  return (b.end[0] - a.end[0]) * (c.end[1] - a.end[1]) - (b.end[1] - a.end[1]) * (c.end[0] - a.end[0]);
}

// The shadow volume of a column at rest as one wall round it: the rims of the chips that cast
// (work.casters, the column's every sixth chip and its top, from its foot up) drawn out to the
// lowest part of the table that takes a shadow, where the ends' outer bound is the column's
// shadow; the wall runs through the rim corners whose ends make that bound. Where it passes
// from one chip's rim to another's it crosses the column in a plane through the light, so
// each piece of it is flat. The column's own far side lies inside it, as it lies inside its
// chips' own volumes. False, with nothing drawn, where an end falls short of that part of
// the table (a light below the chips' tenfold reach).
bool columnvolume(TChipMesh& m, TChipPassWork& work, const TChipCircle& o, const double l[3], int n) {
  std::vector<TVolumeCorner>& v = work.volumecorners;
  v.clear();
  const float cut = static_cast<float>(lowestshadowreceiver());
  for (const TChipCaster& k : work.casters)
    for (int i = 0; i < n; ++i) {
      TVolumeCorner c;
      k.at.apply(k.r * o.cosine[size_t(i)], k.r * o.sine[size_t(i)], k.h, c.rim);
      volumeend(c.rim, l, c.end);
      if (std::fabs(c.end[2] - cut) > 2e-3f) return false;
      v.push_back(c);
    }
  // The outer bound of the ends (Andrew's monotone chain), counter-clockwise.
  std::vector<int>& order = work.sorted;
  order.resize(v.size());
  for (size_t i = 0; i < v.size(); ++i) order[i] = int(i);
  std::sort(order.begin(), order.end(), [&v](int a, int b) {
    const TVolumeCorner &p = v[size_t(a)], &q = v[size_t(b)];
    return p.end[0] < q.end[0] || (p.end[0] == q.end[0] && p.end[1] < q.end[1]);
  });
  std::vector<int>& bound = work.outline;
  bound.resize(2 * order.size());
  size_t h = 0;
  for (size_t pass = 0; pass < 2; ++pass) {
    const size_t floor = h + 2;
    for (size_t j = 0; j < order.size(); ++j) {
      const int i = order[pass == 0 ? j : order.size() - 1 - j];
      while (h >= floor && turn(v[size_t(bound[h - 2])], v[size_t(bound[h - 1])], v[size_t(i)]) <= 0) --h;
      bound[h++] = i;
    }
    --h;
  }
  if (h < 3) return false;
  // Round it the other way, as a single chip's volume goes round its rim, and closed.
  m.place(TChipPlace{});
  m.strip(0);
  for (size_t j = 0; j <= h; ++j) {
    const TVolumeCorner& c = v[size_t(bound[(h - j) % h])];
    m.vertex(c.rim[0], c.rim[1], c.rim[2]);
    m.vertex(c.end[0], c.end[1], c.end[2]);
  }
  return true;
}

// The table's model-view for the chips (the camera and the chip table's fixed shifts).
void chiptable(TGLCalls& g) {
  setcamera();
  g.translate(0, 0.12f, 0);
  g.rotate(-55, 1, 0, 0);
  g.translate(0, 2.4f, 0.2f);
  g.translate(-0.1f, -0.7f, 0);
  g.translate(-1.62f, 3.15f, -2.57f);
  g.translate(1.68f, -2.1f, 0);
}

// The labels' frame: the chip table's, at the label's height over the table.
void labelframe(TGLCalls& g, float lift) {
  setcamera();
  g.translate(0, 0.12f, 0);
  g.rotate(-55, 1, 0, 0);
  g.translate(0, 2.4f, 0.2f);
  g.translate(-0.1f, -0.7f, 0.02f);
  g.translate(-1.62f, 3.15f, lift);
  g.translate(1.68f, -2.1f, 0);
}

// The money labels of the human's chips and the pot, against the scene's depth, and the
// seats' names over everything.
void drawlabels(TGLCalls& g) {
  std::vector<central::TChipLabel>& labels = tvs().chipwork.labels;
  central::chips().chiplabels(labels);
  for (const central::TChipLabel& l : labels) {
    if (l.alpha <= 0 || l.text.empty()) continue;
    g.pushmatrix();
    labelframe(g, l.lift);
    g.translate(l.x / 502.0f, l.y / 502.0f, l.z / 502.0f);
    if (l.depthtest) g.enable(GL_DEPTH_TEST);
    else g.disable(GL_DEPTH_TEST);
    draw3dtext(l.text, l.stack, !l.depthtest, std::min(l.alpha, 1.0f));
    g.enable(GL_DEPTH_TEST);
    g.popmatrix();
  }
}

}  // namespace

const TChipCircle& TChipPassWork::circle(int n) {
  if (static_cast<int>(circles_.size()) <= n) circles_.resize(static_cast<size_t>(n) + 1);
  TChipCircle& k = circles_[static_cast<size_t>(n)];
  if (!k.cosine.empty()) return k;
  // The same float steps as the turns worked out one by one, so the corners land where they did.
  for (int i = 0; i <= n; ++i) {
    const float t = twopi * float(i) / float(n);
    k.cosine.push_back(std::cos(t));
    k.sine.push_back(std::sin(t));
  }
  for (int i = 0; i < n; ++i) {
    const float m = twopi * (float(i) + 0.5f) / float(n);
    k.midcos.push_back(std::cos(m));
    k.midsin.push_back(std::sin(m));
  }
  k.halfcos = std::cos(0.5f * twopi / float(n));
  return k;
}

float mirroralpha(float z, int reflection, int refweg) {
  // An unreadable or zero distance takes its default rather than a division by zero.
  const float weg = float(refweg > 0 ? refweg : 30);
  return std::clamp(1.0f - z / (2.4f * weg), 0.0f, 1.0f) * float(std::max(reflection, 0)) / 99.0f;
}

int chipsegments(int detail, int quality) {
  static constexpr int table[4][5] = {{8, 12, 22, 30, 40}, {7, 11, 18, 26, 32}, {7, 10, 14, 18, 24}, {6, 8, 10, 12, 16}};
  if (quality < 1 || quality > 5) return 48;
  return table[std::clamp(detail, 0, 3)][quality - 1];
}

float chipbrightness(int gray) {
  // The background grey brightens the chips; 0 or less takes the default of 12.
  const float g = float(gray > 0 ? gray : 12);
  return std::min(14.0f / g + 0.7f, 1.0f / 0.9f);
}

namespace {

// Each chip's place in the chip table's frame: its place and turns, mirrored in the table
// top in mode 4, a hair above the scene's in mode 3.
TChipPlace chipplace(const central::TChipSight& c, int mode) {
  TChipPlace p;
  if (mode == 4) {
    p.rotate(-180, 0);
    p.translate(c.x / 502.0f, -c.y / 502.0f, c.z / 502.0f + c.height);
    p.rotate(-c.rz, 2);
    p.rotate(-c.rx, 0);
    p.rotate(-c.ry, 1);
    return p;
  }
  p.translate(c.x / 502.0f, c.y / 502.0f, c.z / 502.0f);
  p.rotate(c.rz, 2);
  p.rotate(c.rx, 0);
  p.rotate(c.ry, 1);
  if (mode == 3) p.translate(0, 0, 0.0001f);
  return p;
}

// The chip table's frame as the eye sees it: the model-view the pass draws in (column-major)
// and its turn's inverse.
struct TChipFrame {
  double mv[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  double inv[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  bool ok = false;
  explicit TChipFrame(TGLCalls& g) {
    g.getmodelview(mv);
    ok = invertmatrix3(mv, inv);
  }
  // A point of the eye's frame in the chip table's.
  void fromeye(const double e[3], double out[3]) const {
    const double d[3] = {e[0] - mv[12], e[1] - mv[13], e[2] - mv[14]};
    rotatevector(inv, d, out);
  }
  // A point of the chip table's frame in the eye's.
  void toeye(const double p[3], double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = mv[i] * p[0] + mv[4 + i] * p[1] + mv[8 + i] * p[2] + mv[12 + i];
  }
};

// The model-view of a chip at the place `at`: the chip table's frame f composed with the place,
// for the shadow volumes' rule (the counted side) that the cards follow too.
void chipmodelview(const TChipFrame& f, const TChipPlace& at, double out[16]) {
  for (int col = 0; col < 3; ++col) {
    const double v[3] = {at.m[col], at.m[4 + col], at.m[8 + col]};
    for (int i = 0; i < 3; ++i) out[col * 4 + i] = f.mv[i] * v[0] + f.mv[4 + i] * v[1] + f.mv[8 + i] * v[2];
    out[col * 4 + 3] = 0;
  }
  const double p[3] = {at.m[3], at.m[7], at.m[11]};
  f.toeye(p, out + 12);
  out[15] = 1;
}

// The framework's quality as the chip tables read it: any value outside 1..5 is the highest.
int chipquality() {
  const int q = quality();
  return q >= 1 && q <= 5 ? q : 5;
}

// The low-detail option: the table's reduced detail.
bool lowdetail() { return chipquality() <= 2; }

bool simplechips() { return central::chips().simplechips(); }

}  // namespace

int mirrorheight(const central::TChipSight& c, bool lowdetail) {
  if (!c.resting || !lowdetail) return 1;
  if (c.level >= 26 && !c.bank) return 0;
  const int k = c.level, top = c.toplevel;
  if (k % 3 == 0 && k + 2 <= top) return 3;
  if (k == top && top % 3 != 2) return 1;
  if (k == top - 1 && top % 3 == 1) return 1;
  return 0;
}

bool leftoutcovered(const central::TChipSight& c, int quality, bool simple) {
  if (!c.resting || c.rank == 10 || !c.covered) return false;
  return simple || quality <= 2 || (quality <= 3 && c.bank);
}

namespace {

// The shadow volumes of the chips in the stencil passes. A column's shadow is the row of its
// chips' discs drawn out from the light: every sixth chip of it and its top are enough, as
// their discs overlap on the table. A column at rest casts them as one volume round its
// outline (columnvolume); a chip in a flight, fade or lift, a tipped one and a marker cast
// their own. A chip that is mostly faded casts none. The volumes go to GL in two strips, one
// for each side the stencil pass counts.
void drawvolumes(TGLCalls& g, TChipPassWork& work, const std::vector<central::TChipSight>& sights) {
  g.pushattrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
  g.matrixmode(GL_MODELVIEW);
  g.pushmatrix();
  chiptable(g);
  g.disable(GL_TEXTURE_2D);
  g.disable(GL_BLEND);
  g.disable(GL_LIGHTING);
  g.depthfunc(GL_LEQUAL);
  enablecap(GL_CULL_FACE);
  const TChipFrame frame(g);
  double light[3];
  if (frame.ok && shadowlightin(frame.mv, light)) {
    const int n = chipsegments(2, quality());
    const TChipCircle& o = work.circle(n);
    const bool low = lowdetail();
    TChipMesh front(g, work.corners), back(g, work.backcorners);
    const auto mesh = [&](const TChipCaster& k) -> TChipMesh& { return k.cull == GL_FRONT ? front : back; };
    std::vector<TChipCaster>& run = work.casters;
    run.clear();
    // The rims gathered so far, each as its own volume.
    const auto single = [&] {
      for (const TChipCaster& k : run) volume(mesh(k), o, k, light, n);
      run.clear();
    };
    for (const central::TChipSight& c : sights) {
      if ((c.covered && (low || c.level % 6 != 0)) || c.alpha < 0.6f) continue;
      TChipCaster k{chipplace(c, 2), c.radius, c.height, 0, c.level, c.toplevel};
      double mv[16];
      chipmodelview(frame, k.at, mv);
      k.cull = shadowcull(mv);
      // A column's chips come from its foot up, all lying flat at rest, the top last.
      const bool flat = c.resting && k.at.m[10] > 0.999f;
      const bool follows = !run.empty() && run.back().level < c.level && run.back().cull == k.cull;
      if (flat && c.covered) {
        if (!run.empty() && !(follows && run.back().toplevel == c.toplevel)) single();
        run.push_back(k);
        continue;
      }
      if (flat && c.columntop && follows && run.back().toplevel == c.level) {
        run.push_back(k);
        if (columnvolume(mesh(k), work, o, light, n)) run.clear();
        else single();
        continue;
      }
      single();
      volume(mesh(k), o, k, light, n);
    }
    single();
    for (const unsigned cull : {GL_FRONT, GL_BACK}) {
      TChipMesh& m = cull == GL_FRONT ? front : back;
      if (m.corners().empty()) continue;
      g.cullface(cull);
      m.flush();
    }
  }
  g.popmatrix();
  g.popattrib();
}

// The pick: the chips of the piles the pointer lifts, each under its pile's name, in the
// simplest circle; the name goes back to 0 after them.
void drawpicknames(TGLCalls& g, TChipPassWork& work, const std::vector<central::TChipSight>& sights) {
  g.matrixmode(GL_MODELVIEW);
  g.pushmatrix();
  chiptable(g);
  const int n = chipsegments(3, quality());
  TChipMesh mesh(g, work.corners);
  for (const central::TChipSight& c : sights) {
    if (c.pickname <= 0) continue;
    g.loadname(unsigned(c.pickname));
    mesh.place(chipplace(c, 1));
    solid(mesh, work, c, 1.0f, n, 1.0f, false, {}, TEdgeView{});
    mesh.flush();
  }
  g.loadname(0);
  g.popmatrix();
}

}  // namespace

void drawchips(int mode) {
  if (!central::tablelook().plates.chips) return;
  TChipPassWork& work = tvs().chipwork;
  std::vector<central::TChipSight>& sights = work.sights;
  central::chips().chipsights(sights);
  if (sights.empty()) return;
  TGLCalls& g = gl();
  if (mode == 2) {
    drawvolumes(g, work, sights);
    return;
  }
  if (mode == 1) {
    drawpicknames(g, work, sights);
    return;
  }
  const TTableEnv& e = tableenv();
  const bool mirror = mode == 4;
  // The pass leaves the switches, the colour and the winding as it found them.
  g.pushattrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
  g.matrixmode(GL_MODELVIEW);
  g.pushmatrix();
  chiptable(g);
  g.disable(GL_TEXTURE_2D);
  // The colours carry their own shading: the scene's light would wash them out.
  g.disable(GL_LIGHTING);
  g.enable(GL_DEPTH_TEST);
  g.enable(GL_BLEND);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (mirror) g.frontface(GL_CW);
  const float bright = 0.9f * chipbrightness(e.gray);
  const bool low = lowdetail(), simple = simplechips();
  const int q = chipquality();
  // The mirror's circles are coarser, more so at low detail and with simple chips.
  const int n = chipsegments(mirror ? (simple ? 3 : low ? 2 : 1) : 0, quality());
  const central::TChipPictures pics = central::chips().chippictures();
  const TChipFrame frame(g);
  const double origin[3] = {0, 0, 0};
  double eye[3];
  frame.fromeye(origin, eye);
  TChipMesh mesh(g, work.corners);
  for (const central::TChipSight& sight : sights) {
    central::TChipSight c = sight;
    float foot = 0;
    if (mirror) {
      // At low detail a column is mirrored in thirds, each drawn as one chip three high.
      const int high = mirrorheight(c, low);
      if (high == 0) continue;
      c.height *= float(high);
    } else if (simple || q <= 2 || (q <= 3 && c.bank)) {
      // Covered chips are left out; the column's top reaches down to its foot instead.
      if (leftoutcovered(c, q, simple)) continue;
      if (c.columntop) foot = float(c.level) * c.height;
    }
    float a = std::clamp(c.alpha, 0.0f, 1.0f);
    if (mirror) a *= mirroralpha(c.z, e.reflection, e.ref_weg);
    if (a < 0.01f) continue;
    const TChipPlace at = chipplace(c, mode);
    mesh.place(at);
    mesh.blending(a < 1.0f);
    // A chip of the bank at rest is drawn with a coarser circle.
    const int segments = c.bank && c.resting ? n / 2 + 3 : n;
    // The mirror shows a solid chip as the table top reflects it: dimmed, but solid.
    TEdgeView seen;
    if (sight.alpha >= 1.0f && frame.ok) {
      double own[3];
      at.back(eye, own);
      seen = edgeview(own, c.radius);
    }
    solid(mesh, work, c, a, segments, bright, mirror, pics, seen, foot);
  }
  mesh.flush();
  g.popmatrix();
  if (mode == 0) {
    g.pushmatrix();
    drawlabels(g);
    g.popmatrix();
  }
  g.popattrib();
}

}  // namespace glu
