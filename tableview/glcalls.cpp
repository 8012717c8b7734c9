#include "tableview/glcalls.h"

namespace glu {

namespace {
TGLCalls realgl;
TGLCalls* current = &realgl;
}  // namespace

TGLCalls& gl() { return *current; }
void setglcalls(TGLCalls* calls) { current = calls ? calls : &realgl; }

}  // namespace glu
