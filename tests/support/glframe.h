#pragma once
// The back buffer of the current GL context as a picture (w x h pixels from the lower left
// corner), rows from the top, opaque. Read it before the buffers are swapped.
#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/picture.h"

namespace testsupport {

inline Picture grabframe(int w, int h) {
  glFinish();
  Picture pic;
  pic.width = w;
  pic.height = h;
  pic.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  std::vector<uint8_t> rows(pic.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  const size_t stride = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y) std::copy_n(&rows[static_cast<size_t>(h - 1 - y) * stride], stride, pic.at(0, y));
  for (size_t i = 3; i < pic.rgba.size(); i += 4) pic.rgba[i] = 255;
  return pic;
}

}  // namespace testsupport
