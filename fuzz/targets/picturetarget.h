#pragma once
// The picture targets share this: the bytes go through the program's own texture reading
// (GLutil::TTexture, as loadtexture calls it) from a file of the given extension, once
// without and once with alpha; a PictureError is the expected answer to a bad picture.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/glutil.h"
#include "fuzz/fuzzsupport.h"

namespace fuzz {

inline void readpicture(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = put(name, data, size);
  for (uint8_t alpha : {uint8_t{0}, uint8_t{1}}) {
    try {
      const GLutil::TTexture t(41, path, alpha, "");
      const size_t n = static_cast<size_t>(t.width) * static_cast<size_t>(t.height);
      if (t.width < 0 || t.height < 0 || t.width > GLutil::maxside() || t.height > GLutil::maxside() ||
          (alpha ? t.rgba.size() != 4 * n : t.rgb.size() != 3 * n))
        __builtin_trap();
    } catch (const GLutil::PictureError&) {
    }
  }
}

}  // namespace fuzz
