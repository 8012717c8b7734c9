#pragma once
// The chips of a pass as the software rasteriser takes them cheaply. Each chip's corners are
// placed in the chip table's frame on the processor (TChipPlace) and joined with the corners of
// the chips before it into one triangle strip for every run of chips with the same picture
// (TChipMesh): a few draws a pass instead of one or more a chip, and no matrix change
// between chips. The chips keep their order, so blending and depth see what they saw drawn one
// by one; the joins are triangles without area, which draw nothing.
#include <vector>

#include "tableview/glcalls.h"

namespace glu {

// A place in the chip table's frame: x' = turn · x + shift, built up as GL's translate and
// rotate build the model-view (each step applies before the ones already there).
struct TChipPlace {
  // By rows: x' = m[0..2] · p + m[3], y' = m[4..6] · p + m[7], z' = m[8..10] · p + m[11].
  float m[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  void translate(float x, float y, float z);
  // A turn by `degrees` about the x (0), y (1) or z (2) axis, counter-clockwise seen from its
  // positive end.
  void rotate(float degrees, int axis);
  void apply(float x, float y, float z, float out[3]) const;
  // A point of the chip table's frame in the place's own frame.
  void back(const double p[3], double out[3]) const;
};

class TChipMesh {
 public:
  // The mesh fills `corners` (emptied first), which its owner keeps between passes so that
  // its room is taken once.
  TChipMesh(TGLCalls& g, std::vector<TStripCorner>& corners) : g_(g), v_(corners) { v_.clear(); }
  ~TChipMesh() { flush(); }
  TChipMesh(const TChipMesh&) = delete;
  TChipMesh& operator=(const TChipMesh&) = delete;

  // The place of the corners that follow.
  void place(const TChipPlace& p) { place_ = p; }
  // Whether the strips that follow are blended with what lies under them; an opaque chip's
  // are drawn with blending switched off, which gives the same picture for less work. The
  // pass keeps blending on: a strip drawn without it switches it off and on again.
  void blending(bool on) { blendnext_ = on; }
  // A new strip with the picture `texture` (0: none); a strip with another picture or blending
  // than the one before draws what the mesh holds first.
  void strip(unsigned texture);
  void colour(float r, float g, float b, float a) { r_ = r, gr_ = g, b_ = b, a_ = a; }
  void texcoord(float s, float t) { s_ = s, t_ = t; }
  void vertex(float x, float y, float z);
  // A closed disc's rim, corners 0..n-1 in the turn of a fan around it, as strip corners: from
  // the first corner in a zigzag to either side; its n - 2 triangles cover the fan's n.
  template <typename Corner>
  void disc(int n, Corner corner) {
    corner(0);
    for (int lo = 1, hi = n - 1; lo <= hi; ++lo, --hi) {
      corner(lo);
      if (hi > lo) corner(hi);
    }
  }
  // Draws what the mesh holds as one strip.
  void flush();
  const std::vector<TStripCorner>& corners() const { return v_; }

 private:
  TGLCalls& g_;
  std::vector<TStripCorner>& v_;
  TChipPlace place_;
  float s_ = 0, t_ = 0, r_ = 1, gr_ = 1, b_ = 1, a_ = 1;
  unsigned texture_ = 0;
  bool blended_ = true, blendnext_ = true;
  bool join_ = false;
};

}  // namespace glu
