// The camera into the GL model-view matrix.
#include <GL/gl.h>

#include "tableview/tablegeometry.h"

namespace glu {

namespace {

class GLMatrix : public TMatrixSink {
 public:
  void identity() override {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  void translate(float x, float y, float z) override { glTranslatef(x, y, z); }
  void rotate(float degrees, float x, float y, float z) override { glRotatef(degrees, x, y, z); }
};

}  // namespace

void setcamera() {
  GLMatrix m;
  setcamera(m);
}

}  // namespace glu
