#pragma once
// Small picture files made by the tests: 24-bit bitmaps, Targa files and JPEGs of a given
// colour per pixel (x to the right, y down from the top row).
// libjpeg wants FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/sys/binio.h"

namespace picfiles {

using Rgb = std::array<uint8_t, 3>;
using Paint = std::function<Rgb(int x, int y)>;

inline Paint solid(Rgb c) {
  return [c](int, int) { return c; };
}

// A 24-bit bitmap, bottom-up as usual (or top-down with a negative height).
inline std::string bmp(int w, int h, const Paint& paint, bool topdown = false) {
  const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
  sys::ByteWriter out(54 + stride * static_cast<size_t>(h));
  out.u8(0, 'B');
  out.u8(1, 'M');
  out.u32(2, static_cast<uint32_t>(out.size()));
  out.u32(10, 54);
  out.u32(14, 40);
  out.i32(18, w);
  out.i32(22, topdown ? -h : h);
  out.u16(26, 1);
  out.u16(28, 24);
  out.u32(34, static_cast<uint32_t>(stride * static_cast<size_t>(h)));
  for (int y = 0; y < h; ++y) {
    const size_t row = 54 + stride * static_cast<size_t>(topdown ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const Rgb c = paint(x, y);
      out.u8(row + 3 * static_cast<size_t>(x), c[2]);
      out.u8(row + 3 * static_cast<size_t>(x) + 1, c[1]);
      out.u8(row + 3 * static_cast<size_t>(x) + 2, c[0]);
    }
  }
  return out.data();
}

// An uncompressed true-colour Targa of 24 or 32 bits with an image ID; rows from the bottom
// unless `topdown`. The alpha of a 32-bit pixel is its x.
inline std::string tga(int w, int h, int bits, const Paint& paint, const std::string& id = "", bool topdown = false) {
  const size_t px = static_cast<size_t>(bits / 8);
  sys::ByteWriter out(18 + id.size() + static_cast<size_t>(w) * static_cast<size_t>(h) * px);
  out.u8(0, static_cast<uint8_t>(id.size()));
  out.u8(2, 2);
  out.u16(12, static_cast<uint16_t>(w));
  out.u16(14, static_cast<uint16_t>(h));
  out.u8(16, static_cast<uint8_t>(bits));
  out.u8(17, topdown ? 0x20 : 0x00);
  out.bytes(18, id);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = paint(x, y);
      const size_t at = 18 + id.size() + (static_cast<size_t>(topdown ? y : h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * px;
      out.u8(at, c[2]);
      out.u8(at + 1, c[1]);
      out.u8(at + 2, c[0]);
      if (bits == 32) out.u8(at + 3, static_cast<uint8_t>(x));
    }
  return out.data();
}

// A baseline (or progressive) JPEG at high quality.
inline std::string jpeg(int w, int h, const Paint& paint, bool progressive = false) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &mem, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 98, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::string row(static_cast<size_t>(w) * 3, '\0');
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb c = paint(x, y);
      for (size_t k = 0; k < 3; ++k) row[3 * static_cast<size_t>(x) + k] = static_cast<char>(c[k]);
    }
    JSAMPROW rows[1] = {reinterpret_cast<JSAMPLE*>(row.data())};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(mem), size);
  std::free(mem);
  return bytes;
}

// The same JPEG claiming another size in its frame header (baseline or progressive).
inline std::string jpegclaiming(std::string bytes, int w, int h) {
  for (size_t i = 2; i + 9 < bytes.size(); ++i)
    if (static_cast<uint8_t>(bytes[i]) == 0xFF && (static_cast<uint8_t>(bytes[i + 1]) == 0xC0 || static_cast<uint8_t>(bytes[i + 1]) == 0xC2)) {
      bytes[i + 5] = static_cast<char>(h >> 8);
      bytes[i + 6] = static_cast<char>(h & 0xFF);
      bytes[i + 7] = static_cast<char>(w >> 8);
      bytes[i + 8] = static_cast<char>(w & 0xFF);
      return bytes;
    }
  return bytes;
}

}  // namespace picfiles
