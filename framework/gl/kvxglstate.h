#pragma once
// GL state the dialog and text drawing leave behind, by the framework's developer choices,
// and the sampling of uploaded textures.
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

// The bound texture filtered linearly both ways, wrapped with `wrap` (GL_REPEAT,
// GL_CLAMP_TO_EDGE) in both directions.
inline void linearsampling(GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace korvex
