#pragma once
// The framework's pictures in the data folder, as the tests read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// libjpeg needs FILE and size_t declared first.
#include <jpeglib.h>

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

// Reads a JPEG file to its last row, handing each row (and its number) to `row`; its size
// and colour components, nothing when the file is missing or has no JPEG header.
struct JpegSize {
  unsigned width = 0, height = 0;
  int components = 0;
};
template <typename F>
std::optional<JpegSize> scanjpeg(const std::string& path, F row) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  jpeg_decompress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  std::optional<JpegSize> size;
  if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
    jpeg_start_decompress(&info);
    size = JpegSize{info.output_width, info.output_height, info.output_components};
    std::vector<uint8_t> line(size_t(info.output_width) * size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
      const auto y = static_cast<int>(info.output_scanline);
      JSAMPROW r = line.data();
      jpeg_read_scanlines(&info, &r, 1);
      row(*size, y, line);
    }
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  std::fclose(f);
  return size;
}

inline std::optional<JpegSize> readjpeg(const std::string& path) {
  return scanjpeg(path, [](const JpegSize&, int, const std::vector<uint8_t>&) {});
}

// A JPEG file decoded to RGBA (alpha 255); nothing when it is missing or no 3-colour JPEG.
inline std::optional<testsupport::Picture> decodejpeg(const std::string& path) {
  testsupport::Picture p;
  const auto size = scanjpeg(path, [&](const JpegSize& s, int y, const std::vector<uint8_t>& line) {
    if (s.components != 3) return;
    if (p.rgba.empty()) {
      p.width = int(s.width);
      p.height = int(s.height);
      p.rgba.assign(size_t(p.width) * size_t(p.height) * 4, 255);
    }
    for (int x = 0; x < p.width; ++x) std::copy_n(&line[size_t(x) * 3], 3, p.at(x, y));
  });
  if (!size || size->components != 3) return std::nullopt;
  return p;
}

}  // namespace artwork
