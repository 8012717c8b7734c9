// The camera into the GL model-view matrix, through the table view's GL layer.
#include <GL/gl.h>

#include "tableview/glcalls.h"
#include "tableview/tablegeometry.h"

namespace glu {

namespace {

class GLMatrix : public TMatrixSink {
 public:
  void identity() override {
    gl().matrixmode(GL_MODELVIEW);
    gl().loadidentity();
  }
  void translate(float x, float y, float z) override { gl().translate(x, y, z); }
  void rotate(float degrees, float x, float y, float z) override { gl().rotate(degrees, x, y, z); }
};

}  // namespace

void setcamera() {
  GLMatrix m;
  setcamera(m);
}

}  // namespace glu
