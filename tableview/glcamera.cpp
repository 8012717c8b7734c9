// The camera into a GL matrix, through the table view's GL layer.
#include <GL/gl.h>

#include "tableview/glcalls.h"
#include "tableview/tablegeometry.h"

namespace glu {

namespace {

class GLMatrix : public TMatrixSink {
 public:
  explicit GLMatrix(unsigned mode) : mode_(mode) {}
  void identity() override {
    gl().matrixmode(mode_);
    gl().loadidentity();
  }
  void translate(float x, float y, float z) override { gl().translate(x, y, z); }
  void rotate(float degrees, float x, float y, float z) override { gl().rotate(degrees, x, y, z); }

 private:
  unsigned mode_;
};

}  // namespace

void setcamera() {
  GLMatrix m(GL_MODELVIEW);
  setcamera(m);
}

void setcameraprojection() {
  GLMatrix m(GL_PROJECTION);
  setcamera(m);
}

}  // namespace glu
