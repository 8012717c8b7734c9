#include "tableview/chipmesh.h"

#include <GL/gl.h>

#include <cmath>

#include "tableview/glcalls.h"

namespace glu {

void TChipPlace::translate(float x, float y, float z) {
  for (int row = 0; row < 3; ++row) {
    float* r = m + row * 4;
    r[3] += r[0] * x + r[1] * y + r[2] * z;
  }
}

void TChipPlace::rotate(float degrees, int axis) {
  const float a = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(a), s = std::sin(a);
  // The two columns of the turn part that the turn mixes: for x the y and z columns, and so on.
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;
  for (int row = 0; row < 3; ++row) {
    float* r = m + row * 4;
    const float ci = r[i], cj = r[j];
    r[i] = ci * c + cj * s;
    r[j] = cj * c - ci * s;
  }
}

void TChipPlace::apply(float x, float y, float z, float out[3]) const {
  for (int row = 0; row < 3; ++row) {
    const float* r = m + row * 4;
    out[row] = r[0] * x + r[1] * y + r[2] * z + r[3];
  }
}

void TChipPlace::back(const double p[3], double out[3]) const {
  // The turn part is a pure turn: its inverse is its transpose.
  const double d[3] = {p[0] - m[3], p[1] - m[7], p[2] - m[11]};
  for (int col = 0; col < 3; ++col) out[col] = m[col] * d[0] + m[4 + col] * d[1] + m[8 + col] * d[2];
}

void TChipMesh::strip(unsigned texture) {
  if (texture != texture_ || blendnext_ != blended_) flush();
  texture_ = texture;
  blended_ = blendnext_;
  join_ = !v_.empty();
}

void TChipMesh::vertex(float x, float y, float z) {
  float p[3];
  place_.apply(x, y, z, p);
  const TStripCorner c{p[0], p[1], p[2], s_, t_, r_, gr_, b_, a_};
  if (join_) {
    // The last corner and the new strip's first one repeated make triangles without area;
    // the new strip's first corner lands on an even place, where a strip's triangles keep the
    // turn they are given in.
    const TStripCorner last = v_.back();
    v_.push_back(last);
    v_.push_back(c);
    if (v_.size() % 2 != 0) v_.push_back(c);
    join_ = false;
  }
  v_.push_back(c);
}

void TChipMesh::flush() {
  if (v_.empty()) return;
  if (texture_ != 0) {
    g_.enable(GL_TEXTURE_2D);
    g_.bindtexture(texture_);
  }
  if (!blended_) g_.disable(GL_BLEND);
  g_.drawstrip(v_.data(), static_cast<int>(v_.size()), texture_ != 0);
  if (!blended_) g_.enable(GL_BLEND);
  if (texture_ != 0) g_.disable(GL_TEXTURE_2D);
  v_.clear();
  join_ = false;
}

}  // namespace glu
