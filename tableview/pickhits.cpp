// The pick's hit test on the processor (pickhits.h).
#include "tableview/pickhits.h"

#include <algorithm>
#include <cstring>

namespace glu {

// Records one drawing pass as window polygons and selection names, then tells which names a point
// hits. A primitive runs from begin, which fixes the matrix, through vertex, which stores clip
// coordinates, to end, which cuts it into polygons; each is then clipped, culled and filed. Names
// go into the same list, so its order ties a polygon to the name loaded before it. The culling
// state is first read from GL, so a context must be current at construction. The query only reads
// the record.
TPickHits::TPickHits(const double projection[16], const int viewport[4]) {
  std::memcpy(projection_, projection, sizeof projection_);
  std::memcpy(viewport_, viewport, sizeof viewport_);
  culling_ = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  GLint v = 0;
  glGetIntegerv(GL_CULL_FACE_MODE, &v);
  if (v != 0) cullface_ = GLenum(v);
  v = 0;
  glGetIntegerv(GL_FRONT_FACE, &v);
  if (v != 0) frontface_ = GLenum(v);
}

void TPickHits::enable(GLenum cap) {
  if (cap == GL_CULL_FACE) culling_ = true;
  TGLCalls::enable(cap);
}

void TPickHits::disable(GLenum cap) {
  if (cap == GL_CULL_FACE) culling_ = false;
  TGLCalls::disable(cap);
}

void TPickHits::cullface(GLenum f) {
  cullface_ = f;
  TGLCalls::cullface(f);
}

void TPickHits::frontface(GLenum f) {
  frontface_ = f;
  TGLCalls::frontface(f);
}

void TPickHits::begin(GLenum mode) {
  // The model-view of the primitive: clip = projection x model-view x vertex.
  double mv[16];
  // Read from GL once per primitive, so the drawer must have set its matrix before begin; a change
  // between begin and end would not be seen.
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += projection_[k * 4 + row] * mv[col * 4 + k];
      modelviewprojection_[col * 4 + row] = s;
    }
  mode_ = mode;
  inside_ = true;
  vertices_.clear();
}

void TPickHits::vertex(float x, float y, float z) {
  if (!inside_) return;
  const double* m = modelviewprojection_;
  // No division by w yet: behind the eye w can be zero or negative, so polygon has to clip first.
  vertices_.push_back({m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                       m[2] * x + m[6] * y + m[10] * z + m[14], m[3] * x + m[7] * y + m[11] * z + m[15]});
}

void TPickHits::end() {
  if (!inside_) return;
  inside_ = false;
  const std::vector<Clip>& v = vertices_;
  const size_t n = v.size();
  const Clip* c[4];
  switch (mode_) {
    case GL_TRIANGLES:
      // n is unsigned, so n - 2 would wrap for short input. An incomplete last group is dropped:
      // seven vertices give two triangles.
      for (size_t i = 0; i + 2 < n; i += 3) {
        c[0] = &v[i], c[1] = &v[i + 1], c[2] = &v[i + 2];
        polygon(c, 3);
      }
      break;
    case GL_TRIANGLE_STRIP:
      // Every other triangle's first two corners change places, so all keep the strip's turn.
      for (size_t i = 0; i + 2 < n; ++i) {
        // For i = 1 the corners are 2, 1, 3; as 1, 2, 3 the triangle would face the other way and
        // be culled wrongly.
        c[0] = &v[i % 2 ? i + 1 : i], c[1] = &v[i % 2 ? i : i + 1], c[2] = &v[i + 2];
        polygon(c, 3);
      }
      break;
    case GL_TRIANGLE_FAN:
      for (size_t i = 1; i + 1 < n; ++i) {
        c[0] = &v[0], c[1] = &v[i], c[2] = &v[i + 1];
        polygon(c, 3);
      }
      break;
    case GL_QUADS:
      for (size_t i = 0; i + 3 < n; i += 4) {
        c[0] = &v[i], c[1] = &v[i + 1], c[2] = &v[i + 2], c[3] = &v[i + 3];
        polygon(c, 4);
      }
      break;
    case GL_QUAD_STRIP:
      for (size_t i = 0; i + 3 < n; i += 2) {
        // The strip's vertices zigzag between its two edges: 0, 1, 3, 2 goes round the quad, while
        // 0, 1, 2, 3 would cross itself.
        c[0] = &v[i], c[1] = &v[i + 1], c[2] = &v[i + 3], c[3] = &v[i + 2];
        polygon(c, 4);
      }
      break;
    case GL_POLYGON:
      if (n >= 3) {
        std::vector<const Clip*> all;
        for (const Clip& p : v) all.push_back(&p);
        polygon(all.data(), all.size());
      }
      break;
    default:
      break;  // points and lines: the passes picked draw none
  }
}

void TPickHits::polygon(const Clip* const* corners, size_t count) {
  // Clipped by the near plane (z >= -w) and the far plane (z <= w).
  std::vector<Clip> poly;
  for (size_t i = 0; i < count; ++i) poly.push_back(*corners[i]);
  for (const double side : {1.0, -1.0}) {
    std::vector<Clip> out;
    const auto inside = [side](const Clip& p) { return p.w + side * p.z; };
    for (size_t i = 0; i < poly.size(); ++i) {
      const Clip& a = poly[i];
      const Clip& b = poly[(i + 1) % poly.size()];
      const double da = inside(a), db = inside(b);
      if (da >= 0) out.push_back(a);
      if ((da >= 0) != (db >= 0)) {
        // The signs differ, so da - db cannot be zero. With da = 3 and db = -1, t is 0.75: the new
        // corner lies three quarters of the way from a to b.
        const double t = da / (da - db);
        out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), a.w + t * (b.w - a.w)});
      }
    }
    poly.swap(out);
    if (poly.size() < 3) return;
  }
  std::vector<double> window;
  for (const Clip& p : poly) {
    // The two planes together leave w >= 0, so this catches w = 0, which cannot be divided by; the
    // whole polygon is dropped.
    if (p.w <= 0) return;
    window.push_back(viewport_[0] + (p.x / p.w + 1) * 0.5 * viewport_[2]);
    window.push_back(viewport_[1] + (p.y / p.w + 1) * 0.5 * viewport_[3]);
  }
  // The facing by the turn of the polygon on the screen.
  double area = 0;
  const size_t m = window.size() / 2;
  for (size_t i = 0; i < m; ++i) {
    const size_t j = (i + 1) % m;
    area += window[2 * i] * window[2 * j + 1] - window[2 * j] * window[2 * i + 1];
  }
  if (area == 0) return;
  if (culling_) {
    const bool front = (area > 0) == (frontface_ == GL_CCW);
    if (cullface_ == GL_FRONT_AND_BACK || (cullface_ == GL_BACK && !front) || (cullface_ == GL_FRONT && front)) return;
  }
  // Made before the insert below, while points_.size() is still this polygon's start. `first`
  // counts doubles, `count` counts points of two doubles.
  Step step{false, 0, points_.size(), m, window[0], window[0], window[1], window[1]};
  for (size_t i = 0; i < m; ++i) {
    step.lox = std::min(step.lox, window[2 * i]), step.hix = std::max(step.hix, window[2 * i]);
    step.loy = std::min(step.loy, window[2 * i + 1]), step.hiy = std::max(step.hiy, window[2 * i + 1]);
  }
  points_.insert(points_.end(), window.begin(), window.end());
  steps_.push_back(step);
}

bool TPickHits::reaches(const std::vector<double>& p, double wx, double wy) {
  // Separating axes: the region's two and each edge's normal.
  const size_t n = p.size() / 2;
  if (n < 3) return false;
  const double lox = wx - 0.5, hix = wx + 0.5, loy = wy - 0.5, hiy = wy + 0.5;
  double minx = p[0], maxx = p[0], miny = p[1], maxy = p[1];
  for (size_t i = 1; i < n; ++i) {
    minx = std::min(minx, p[2 * i]), maxx = std::max(maxx, p[2 * i]);
    miny = std::min(miny, p[2 * i + 1]), maxy = std::max(maxy, p[2 * i + 1]);
  }
  if (maxx < lox || minx > hix || maxy < loy || miny > hiy) return false;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    // The edge's normal; its length does not matter, as both shapes are measured along it. For the
    // triangle (0,0), (10,0), (0,10) and the point (6,6) the bounds overlap, but along (-10,-10)
    // the triangle covers -100..0 and the region -130..-110, so the answer is no.
    const double ax = -(p[2 * j + 1] - p[2 * i + 1]), ay = p[2 * j] - p[2 * i];
    double pmin = 0, pmax = 0;
    for (size_t k = 0; k < n; ++k) {
      const double d = ax * p[2 * k] + ay * p[2 * k + 1];
      pmin = k == 0 ? d : std::min(pmin, d);
      pmax = k == 0 ? d : std::max(pmax, d);
    }
    double bmin = 0, bmax = 0;
    int k = 0;
    for (const double x : {lox, hix})
      for (const double y : {loy, hiy}) {
        const double d = ax * x + ay * y;
        bmin = k == 0 ? d : std::min(bmin, d);
        bmax = k == 0 ? d : std::max(bmax, d);
        ++k;
      }
    if (pmax < bmin || bmax < pmin) return false;
  }
  return true;
}

void TPickHits::loadname(unsigned name) { steps_.push_back({true, name, 0, 0, 0, 0, 0, 0}); }

std::vector<unsigned> TPickHits::names(double wx, double wy) const {
  std::vector<unsigned> out;
  unsigned name = 0;
  bool hit = false;
  std::vector<double> t(6);
  for (const Step& s : steps_) {
    if (s.isname) {
      // A name is given once for its whole run of polygons, when the next name is loaded; loaded
      // twice, it can appear twice. Polygons before the first loadname count under 0.
      if (hit) out.push_back(name);
      hit = false;
      name = s.name;
      continue;
    }
    if (hit || s.hix < wx - 0.5 || s.lox > wx + 0.5 || s.hiy < wy - 0.5 || s.loy > wy + 0.5) continue;
    // A fan of triangles from the first corner.
    const double* p = points_.data() + s.first;
    for (size_t i = 1; i + 1 < s.count && !hit; ++i) {
      t = {p[0], p[1], p[2 * i], p[2 * i + 1], p[2 * i + 2], p[2 * i + 3]};
      hit = reaches(t, wx, wy);
    }
  }
  if (hit) out.push_back(name);
  return out;
}

}  // namespace glu
