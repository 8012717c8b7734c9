#pragma once
// GL state the dialog and text drawing leave behind, by the framework's developer choices.
#include <GL/gl.h>

#include "framework/kvxoptions.h"

namespace korvex {

// Lighting back on, unless the developer switched it off.
inline void restorelighting(const TKVXOptions& opt) {
  if (opt.lightoff)
    glDisable(GL_LIGHTING);
  else
    glEnable(GL_LIGHTING);
}

// Texturing on, unless the developer switched textures off (the wireframe toggle).
inline void texturingon(const TKVXOptions& opt) {
  if (!opt.wireframe) glEnable(GL_TEXTURE_2D);
}

}  // namespace korvex
