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

}  // namespace glu
