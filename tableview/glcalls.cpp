#include "tableview/glcalls.h"
#include "tableview/viewstate.h"

namespace glu {

namespace {
// OpenGL itself: the calls keep no state of their own.
TGLCalls& realgl() {
  static TGLCalls calls;
  return calls;
}
}  // namespace

TGLCalls& gl() {
  TGLCalls* const c = tvs().glcalls;
  return c ? *c : realgl();
}
void setglcalls(TGLCalls* calls) { tvs().glcalls = calls; }

void stripcalls(TGLCalls& g, const TStripCorner* corners, int count, bool textured) {
  g.begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i < count; ++i) {
    const TStripCorner& c = corners[i];
    g.color(c.r, c.g, c.b, c.a);
    if (textured) g.texcoord(c.s, c.t);
    g.vertex(c.x, c.y, c.z);
  }
  g.end();
}

}  // namespace glu
