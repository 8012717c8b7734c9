/*
 * Turns bitmap files into Picture pixels and Picture pixels into PNG bytes. The masked read runs
 * the plain read on both files and merges the results, so picture and mask pass the same checks.
 * The writer encodes the whole PNG in memory before it hands the bytes to the file layer. A failed
 * read comes back as an empty optional.
 */
#include "tests/support/picture.h"

#include <zlib.h>

#include <filesystem>

#include "platform/sys/binio.h"
#include "platform/sys/files.h"

namespace testsupport {

std::optional<Picture> read_bmp(const std::string& path) {
  const auto bytes = sys::read_file(path);
  // The file header (14 bytes) and the info header (40) must be there, since the fields below are
  // read at fixed offsets within them.
  if (!bytes || bytes->size() < 54) return std::nullopt;
  const sys::ByteReader in(*bytes);
  if (in.u8(0) != 'B' || in.u8(1) != 'M' || in.u16(28) != 24 || in.u32(30) != 0) return std::nullopt;
  const int w = in.i32(18), h_raw = in.i32(22);
  const int h = h_raw < 0 ? -h_raw : h_raw;
  if (w <= 0 || h <= 0) return std::nullopt;
  // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes of colour and a
  // stride of 16.
  const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3);
  const size_t off = in.u32(10);
  if (off + stride * static_cast<size_t>(h) > bytes->size()) return std::nullopt;
  Picture pic;
  pic.width = w;
  pic.height = h;
  pic.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // A positive height means the bottom row is stored first: with h = 3, y = 0 reads stored row
    // 2.
    const size_t row = off + stride * static_cast<size_t>(h_raw > 0 ? h - 1 - y : y);
    for (int x = 0; x < w; ++x) {
      uint8_t* p = pic.at(x, y);
      p[0] = in.u8(row + x * 3 + 2);
      p[1] = in.u8(row + x * 3 + 1);
      p[2] = in.u8(row + x * 3);
      p[3] = 255;
    }
  }
  return pic;
}

std::optional<Picture> read_bmp_with_mask(const std::string& path, const std::string& mask) {
  auto pic = read_bmp(path);
  const auto m = read_bmp(mask);
  if (!pic || !m || m->width != pic->width || m->height != pic->height) return std::nullopt;
  // The mask's first byte on disk is blue, which read_bmp puts third.
  for (size_t i = 0; i < pic->rgba.size(); i += 4) pic->rgba[i + 3] = m->rgba[i + 2];
  return pic;
}

std::string png_bytes(const Picture& pic) {
  auto be32 = [](std::string& s, uint32_t v) {
    for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto chunk = [&](std::string& out, const char* type, const std::string& body) {
    be32(out, static_cast<uint32_t>(body.size()));
    // The checksum covers the type and the body, while the length written before them counts the
    // body alone.
    const std::string tagged = std::string(type, 4) + body;
    out += tagged;
    be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(tagged.data()),
                                          static_cast<uInt>(tagged.size()))));
  };
  std::string raw;
  raw.reserve((static_cast<size_t>(pic.width) * 4 + 1) * pic.height);
  for (int y = 0; y < pic.height; ++y) {
    raw += '\0';  // no filter
    raw.append(reinterpret_cast<const char*>(pic.at(0, y)), static_cast<size_t>(pic.width) * 4);
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 6);
  // compress2 has set size to the bytes really used, so the unused rest of the bound is cut off.
  packed.resize(size);
  std::string header;
  be32(header, static_cast<uint32_t>(pic.width));
  be32(header, static_cast<uint32_t>(pic.height));
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  std::string out("\x89PNG\r\n\x1a\n", 8);
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", "");
  return out;
}

bool write_png(const std::string& path, const Picture& pic) {
  const auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty() && !sys::make_dirs(folder.string())) return false;
  return sys::write_file_atomic(path, png_bytes(pic));
}

}  // namespace testsupport
