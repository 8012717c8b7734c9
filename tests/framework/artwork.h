#pragma once
// The framework's pictures in the data folder, as the tests read them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sys/binio.h"
#include "platform/sys/files.h"
#include "tests/support/picture.h"

namespace artwork {

inline std::string korvex() { return sys::data_folder() + "korvex/"; }

// A picture with the alpha of its mask "<name>a.bmp".
inline testsupport::Picture masked(const std::string& name) {
  auto pic = testsupport::read_bmp_with_mask(korvex() + name + ".bmp", korvex() + name + "a.bmp");
  if (!pic) {
    ADD_FAILURE() << "cannot read " << name << " with its mask";
    return {};
  }
  return *pic;
}

// The six width blocks of "f.cwi".
inline std::array<std::array<int16_t, 256>, 6> widths() {
  std::array<std::array<int16_t, 256>, 6> w{};
  const auto bytes = sys::read_file(korvex() + "f.cwi");
  if (!bytes || bytes->size() != 3072) {
    ADD_FAILURE() << "f.cwi missing or not 3072 bytes";
    return w;
  }
  const sys::ByteReader in(*bytes);
  for (size_t k = 0; k < 6; ++k)
    for (size_t c = 0; c < 256; ++c) w[k][c] = in.i16(512 * k + 2 * c);
  return w;
}

// Pixels with more alpha than this count as ink.
constexpr int kInk = 24;

}  // namespace artwork
