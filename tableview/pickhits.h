#pragma once
// The pick's hit test on the processor: the drawers' calls of one pass go through this layer,
// which passes the GL state calls on, draws nothing, and keeps every polygon the pass would
// draw, in window coordinates after clipping by the near and far planes and face culling,
// with the selection names loaded between them. Tested against the one-pixel region under a
// point, it gives what GL selection mode would return for that pass: a hit record for each
// name that some polygon drawn under it reaches, in the order the records would be written
// (when the name changes after a hit, and at the pass's end). One pass serves any number of
// points. Selection mode itself is not used: Mesa's software renderer keeps memory for every
// pass drawn in it and never gives it back.
#include <GL/gl.h>

#include <cstddef>
#include <vector>

#include "tableview/glcalls.h"

namespace glu {

class TPickHits : public TGLCalls {
 public:
  // `projection`: the pass's projection matrix (column-major, as GL keeps it); `viewport`:
  // x, y, width, height.
  TPickHits(const double projection[16], const int viewport[4]);

  void enable(GLenum cap) override;
  void disable(GLenum cap) override;
  void cullface(GLenum f) override;
  void frontface(GLenum f) override;
  void clear(GLbitfield) override {}
  void begin(GLenum mode) override;
  void end() override;
  void vertex(float x, float y, float z) override;
  void loadname(unsigned name) override;
  void drawstrip(const TStripCorner* corners, int count, bool textured) override {
    stripcalls(*this, corners, count, textured);
  }

  // The names of the hit records for the region one pixel wide and high around (`wx`, `wy`),
  // window coordinates with the origin at the bottom left.
  std::vector<unsigned> names(double wx, double wy) const;

  // Does the convex polygon (window coordinates, x and y by turns) reach the region?
  static bool reaches(const std::vector<double>& polygon, double wx, double wy);

 private:
  struct Clip {
    double x, y, z, w;
  };
  void polygon(const Clip* const* corners, size_t count);
  // The pass in order: a name loaded (`name`), or a polygon, a fan of `count` window points
  // from `first` in `points_` with its bounds.
  struct Step {
    bool isname;
    unsigned name;
    size_t first, count;
    double lox, hix, loy, hiy;
  };

  double projection_[16];
  double modelviewprojection_[16] = {};
  int viewport_[4];
  GLenum mode_ = 0;
  bool inside_ = false;
  std::vector<Clip> vertices_;
  bool culling_ = false;
  GLenum cullface_ = GL_BACK, frontface_ = GL_CCW;
  std::vector<Step> steps_;
  std::vector<double> points_;
};

}  // namespace glu
