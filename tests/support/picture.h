#pragma once
// Pictures for tests: reading the 24-bit bitmaps of the data folder, and writing PNG
// screenshots that a person can look at.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// An RGBA picture, rows from the top.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4

  uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// A 24-bit uncompressed Windows bitmap (bottom-up or top-down); alpha 255. Nothing when
// the file is missing or is not such a bitmap.
std::optional<Picture> read_bmp(const std::string& path);
// The picture with the alpha taken from the first byte of each pixel of a mask bitmap
// of the same size; nothing when the mask cannot be read or differs in size.
std::optional<Picture> read_bmp_with_mask(const std::string& path, const std::string& mask);

// Encodes RGBA as a PNG file (8 bits per channel, zlib-compressed).
std::string png_bytes(const Picture& pic);
// Writes a PNG, making the folder first; false on failure.
bool write_png(const std::string& path, const Picture& pic);

}  // namespace testsupport
