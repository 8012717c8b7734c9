/*
 * Reads picture files into RGB or RGBA blocks with the bottom row first. The TTexture constructor
 * chooses the reader by extension: bitmaps and JPEGs are decoded into a Bitmap in blue, green, red
 * order and then joined with their mask, while a TGA goes straight into the final block. All
 * decoders hold the picture's sides against one shared limit before they allocate pixels, so
 * setmaxside has to run before the pictures it should apply to. Unusable files end in a
 * PictureError, except that an unreadable bitmap leaves a message and an empty picture.
 */
#include "framework/glutil.h"

// libjpeg wants FILE declared first.
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>

#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace GLutil {

namespace {

// Reads n bytes (at most 4) with the lowest first: 0x36 0x01 gives 0x0136 = 310. It does not check
// the length, so callers first make sure the header is complete.
uint32_t le(const std::string& b, size_t off, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[off + static_cast<size_t>(i)]);
  return v;
}

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string extension(const std::string& file) {
  const auto slash = file.find_last_of("/\\");
  const auto dot = file.rfind('.');
  // A dot before the last slash belongs to a folder: "pics.v2/elem" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return upper(file.substr(dot));
}

// Atomic, so one thread may read the limit while another sets it.
std::atomic<int32_t> g_maxside{kMaxSide};

}  // namespace

// A limit of 4096 is taken as it is, 16384 becomes kMaxSide, and 0 or less counts as unknown and
// also gives kMaxSide.
void setmaxside(int32_t gllimit) { g_maxside = gllimit > 0 ? std::min(gllimit, kMaxSide) : kMaxSide; }

int32_t maxside() { return g_maxside; }

// The 64-bit parameters take libjpeg's unsigned sizes without a large one turning negative.
bool fitsatexture(int64_t w, int64_t h) { return w >= 1 && h >= 1 && w <= maxside() && h <= maxside(); }

PictureFormat pictureformat(const std::string& file) {
  const std::string ext = extension(file);
  if (ext == ".BMP") return PictureFormat::Bmp;
  if (ext == ".JPG" || ext == ".TMP" || ext == ".DAT") return PictureFormat::Jpeg;
  if (ext == ".TGA") return PictureFormat::Tga;
  return PictureFormat::None;
}

std::string maskname(const std::string& file) {
  // The cut assumes a dot and three letters. A shorter name has an empty stem, so "x" becomes
  // "ax".
  const std::string stem = file.size() >= 4 ? file.substr(0, file.size() - 4) : std::string();
  if (pictureformat(file) == PictureFormat::Jpeg) return stem + "a.bmp";
  return stem + "a" + file.substr(stem.size());
}

std::string retryname(const std::string& file) {
  std::string name = file;
  // Pairs (i, i + 1) from the one ending at the next-to-last character down to the one
  // starting at the second character.
  if (name.size() < 4) return name;
  // The early return keeps the start index at 1 or more, so the unsigned subtraction cannot wrap.
  // Only the character right after the slash counts: "a/10/b.bmp" becomes "a/20/b.bmp".
  for (size_t i = name.size() - 3; i >= 1; --i) {
    if ((name[i] == '/' || name[i] == '\\') && (name[i + 1] == '1' || name[i + 1] == '2')) {
      name[i + 1] = name[i + 1] == '1' ? '2' : '3';
      break;
    }
  }
  return name;
}

std::optional<Bitmap> decodebmp(const std::string& b) {
  // 54 bytes are the file header (14) and the smallest info header accepted (40), so every field
  // read below lies inside the data.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  const uint32_t dataoffset = le(b, 10, 4);
  const uint32_t infosize = le(b, 14, 4);
  const auto width = static_cast<int32_t>(le(b, 18, 4));
  const auto rawheight = static_cast<int32_t>(le(b, 22, 4));
  const uint32_t bpp = le(b, 28, 2);
  const uint32_t compression = le(b, 30, 4);
  if (infosize < 40 || (bpp != 24 && bpp != 32) || compression != 0) return std::nullopt;
  // INT32_MIN has no positive counterpart, so it is refused before the height is negated. A
  // negative height marks rows stored from the top.
  if (width <= 0 || rawheight == 0 || rawheight == INT32_MIN) return std::nullopt;
  const bool topdown = rawheight < 0;
  const int32_t height = topdown ? -rawheight : rawheight;
  // Checking here bounds the size calculations below as well as the memory.
  if (!fitsatexture(width, height)) return std::nullopt;
  const size_t bytesperpixel = bpp / 8;
  const size_t rowbytes = static_cast<size_t>(width) * bytesperpixel;
  // Rows in the file are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and
  // are stored in 16.
  const size_t stride = (rowbytes + 3) & ~size_t{3};
  // The last row's padding may be missing.
  if (dataoffset < 54 || dataoffset > b.size() ||
      (b.size() - dataoffset) < stride * static_cast<size_t>(height - 1) + rowbytes)
    return std::nullopt;

  Bitmap out;
  out.width = width;
  out.height = height;
  out.bgr.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  // A 24-bit row is copied whole; a 32-bit one pixel by pixel, its fourth byte left out.
  const auto* pixels = reinterpret_cast<const uint8_t*>(b.data()) + dataoffset;
  uint8_t* const to = out.bgr.data();
  for (int32_t r = 0; r < height; ++r) {
    // In a top-down file of 100 rows, row 0 goes to row 99 of the result; a bottom-up file keeps
    // its order.
    const int32_t bottomrow = topdown ? height - 1 - r : r;
    const uint8_t* src = pixels + stride * static_cast<size_t>(r);
    uint8_t* dst = to + static_cast<size_t>(bottomrow) * static_cast<size_t>(width) * 3;
    if (bytesperpixel == 3) {
      // Copying rowbytes and not stride leaves the padding out, since the result's rows are
      // packed.
      std::memcpy(dst, src, rowbytes);
      continue;
    }
    for (int32_t x = 0; x < width; ++x, dst += 3, src += 4) {
      dst[0] = src[0];
      dst[1] = src[1];
      dst[2] = src[2];
    }
  }
  return out;
}

namespace {

// mgr has to stay the first member: libjpeg hands back only a pointer to it, and jpegexit casts
// that pointer to the whole record.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char text[JMSG_LENGTH_MAX];
};

// libjpeg requires its error exit not to return. The message is formatted first, while the
// decoder's record still exists, and the jump then lands in jpegdecode.
void jpegexit(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->text);
  std::longjmp(err->jump, 1);
}

// Warnings about the file's form pass; those about its coded data (it ends early, a marker or
// a bad code stands inside it) end the decoding: libjpeg would make up the missing rows, so a
// picture of a few bytes could declare any size and cost seconds and gigabytes.
void jpegwarning(j_common_ptr info, int level) {
  // Only warnings have a negative level; trace messages start at 0.
  if (level >= 0) return;
  switch (info->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
      jpegexit(info);
      break;
    default:
      break;
  }
}

// Decodes into `out`; false with the reason in `failure`. The setjmp frame holds only
// libjpeg's records, so nothing of C++ lives across the jump.
bool jpegdecode(const std::string& bytes, Bitmap& out, std::vector<uint8_t>& row, std::string& failure) {
  jpeg_decompress_struct info{};
  JpegError err{};
  // jpeg_std_error fills in the whole table, so the two handlers are replaced after it.
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegexit;
  err.mgr.emit_message = jpegwarning;
  // The first call answers 0 and decoding goes on; an error in any later libjpeg call comes back
  // here with 1. The jump target therefore has to be set before the first such call.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    failure = std::string(" - JPEG error: ") + err.text;
    return false;
  }
  jpeg_create_decompress(&info);
  // The memory manager exists only once the decompressor is created, and the cap has to be in
  // place before decoding allocates its buffers.
  info.mem->max_memory_to_use = kJpegMemory;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // The size is known now: nothing is allocated for pixels yet.
  if (!fitsatexture(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    failure = " - picture too large";
    return false;
  }
  // Reading the header sets a default output colour space, so the choice has to follow it and
  // precede the start. Greyscale pictures also come out with three components this way.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const auto width = static_cast<int32_t>(info.output_width), height = static_cast<int32_t>(info.output_height);
  if (!fitsatexture(width, height) || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    failure = !fitsatexture(width, height) ? " - picture too large" : " - unsupported colours";
    return false;
  }
  out.width = width;
  out.height = height;
  out.bgr.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  row.resize(static_cast<size_t>(width) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // The row number is taken before the read, because jpeg_read_scanlines advances
    // output_scanline. In a picture 100 high the first line goes to row 99.
    const auto y = static_cast<int32_t>(info.output_scanline);
    jpeg_read_scanlines(&info, rows, 1);
    uint8_t* dst = out.bgr.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 3;
    const uint8_t* src = row.data();
    for (int32_t x = 0; x < width; ++x, dst += 3, src += 3) {
      // Red and blue change places so that a JPEG has the same byte order as a decoded bitmap and
      // both can share the later steps.
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

Bitmap decodejpeg(const std::string& bytes, const std::string& file) {
  Bitmap out;
  std::vector<uint8_t> row;
  std::string failure;
  // The exception is thrown here, after libjpeg has been released, so it does not pass through the
  // library's C frames.
  if (!jpegdecode(bytes, out, row, failure)) throw PictureError(file + failure);
  return out;
}

bool repairmaskheader(std::string& bytes) {
  // Byte 34 is written below, so at least 35 bytes are needed. A repaired header no longer has the
  // mark, and a second call answers false.
  if (bytes.size() <= 34 || bytes[2] != '8') return false;
  bytes[2] = '6';
  bytes[34] = '\0';
  return true;
}

TTexture::TTexture(int32_t texname, const std::string& file, uint8_t withalpha, const std::string& alphafile)
    : name(texname), alpha(withalpha ? 1 : 0) {
  if (!sys::file_exists(file)) throw PictureError(file + " not found");
  const PictureFormat format = pictureformat(file);
  switch (format) {
    case PictureFormat::Bmp:
    case PictureFormat::Jpeg:
      readbitmaplike(file, format, alphafile);
      break;
    case PictureFormat::Tga:
      readtga(file);
      break;
    // An unknown extension is no error: the sides stay 0 and both blocks stay empty.
    case PictureFormat::None:
      break;
  }
}

void TTexture::readbitmaplike(const std::string& file, PictureFormat format, const std::string& alphafile) {
  const std::string cannotopen = "Error: cannot open/write " + file;
  const auto bytes = sys::read_file(file);
  std::optional<Bitmap> pic;
  // The two formats fail differently: a JPEG throws, while a bitmap goes on as a picture of 0 x 0
  // with a message for the player.
  if (format == PictureFormat::Jpeg) {
    if (!bytes) throw PictureError(file + " - read error");
    pic = decodejpeg(*bytes, file);
  } else {
    if (bytes) pic = decodebmp(*bytes);
    if (!pic) {
      messages.push_back(cannotopen);
      pic = Bitmap{};
    }
  }

  std::string mask = maskname(file);
  // A mask named by the caller replaces the one beside the picture and turns alpha on even when it
  // was not asked for.
  if (!alphafile.empty()) {
    mask = alphafile;
    alpha = 1;
  }
  std::optional<Bitmap> maskpic;
  // A missing mask is accepted silently; alpha then comes from the red rule in the last loop.
  if (alpha && sys::file_exists(mask)) {
    auto maskbytes = sys::read_file(mask);
    // The repaired header is also written back to the file, so the next read finds nothing to
    // change. decodebmp reads neither of the two bytes, so this picture does not depend on the
    // write.
    if (maskbytes && format == PictureFormat::Bmp && repairmaskheader(*maskbytes)) sys::write_file_atomic(mask, *maskbytes);
    if (maskbytes) maskpic = decodebmp(*maskbytes);
    if (!maskpic) {
      if (format == PictureFormat::Jpeg) throw PictureError(mask + " - cannot be read");
      messages.push_back(cannotopen);
    } else if (maskpic->width != pic->width || maskpic->height != pic->height) {
      sys::report("ACHTUNG! TTexture.Create: the mask " + mask + " is " + std::to_string(maskpic->width) + " x " +
                  std::to_string(maskpic->height) + ", its picture " + std::to_string(pic->width) + " x " +
                  std::to_string(pic->height) + "; the mask is not used");
      // The last loop reads the mask with the picture's pixel index, so a smaller mask would be
      // read past its end. Without the mask the red rule applies.
      maskpic.reset();
    }
  }

  width = pic->width;
  height = pic->height;
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
  // The pixels go through plain pointers: a picture has up to millions of them, and an
  // unoptimised build makes every element access a call.
  const uint8_t* src = pic->bgr.data();
  // Exactly one of the two blocks is filled, and alpha tells which.
  if (!alpha) {
    rgb.resize(n * 3);
    uint8_t* dst = rgb.data();
    for (size_t i = 0; i < n; ++i, dst += 3, src += 3) {
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
    }
    return;
  }
  rgba.resize(n * 4);
  uint8_t* dst = rgba.data();
  // Stays null when no mask is used, which is how the loop chooses its rule. With a mask, pixel 2
  // takes its alpha from byte 6.
  const uint8_t* masksrc = maskpic ? maskpic->bgr.data() : nullptr;
  for (size_t i = 0; i < n; ++i, dst += 4, src += 3) {
    const uint8_t b = src[0], g = src[1], r = src[2];
    dst[0] = r;
    dst[1] = g;
    dst[2] = b;
    // A mask gives the alpha by its first (blue) byte; without one pure red is transparent.
    dst[3] = masksrc ? masksrc[3 * i] : (r == 255 && g == 0 && b == 0 ? 0 : 255);
  }
}

void TTexture::readtga(const std::string& file) {
  const auto bytes = sys::read_file(file);
  const std::string unrecognized = file + " - unrecognized format";
  // The header has 18 bytes; a file that cannot be read is reported like one that is too short for
  // it.
  if (!bytes || bytes->size() < 18) throw PictureError(unrecognized);
  const std::string& b = *bytes;
  const uint32_t idlength = le(b, 0, 1), colourmap = le(b, 1, 1), type = le(b, 2, 1);
  const auto w = static_cast<int32_t>(le(b, 12, 2)), h = static_cast<int32_t>(le(b, 14, 2));
  const uint32_t bpp = le(b, 16, 1), descriptor = le(b, 17, 1);
  // Only type 2, uncompressed true colour, is taken, so run-length coded files are refused here.
  if (colourmap != 0 || type != 2 || (bpp != 24 && bpp != 32)) throw PictureError(unrecognized);
  // The fields have 16 bits and cannot be negative. A side of 0 passes and gives an empty block.
  if (w > maxside() || h > maxside()) throw PictureError(file + " - picture too large");
  const size_t bytesperpixel = bpp / 8;
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  // The pixels follow the 18-byte header and the image ID.
  const size_t offset = 18 + idlength;
  // The offset is compared first because the unsigned subtraction would wrap in a shorter file. A
  // 2 x 2 picture of 24 bits without an image ID needs 18 + 12 = 30 bytes.
  if (b.size() < offset || b.size() - offset < n * bytesperpixel) throw PictureError(file + " - read error");

  width = w;
  height = h;
  const bool topdown = (descriptor & 0x20) != 0;  // rows stored from the top
  const size_t channels = alpha ? 4 : 3;
  std::vector<uint8_t>& out = alpha ? rgba : rgb;
  out.resize(n * channels);
  const auto* src = reinterpret_cast<const uint8_t*>(b.data()) + offset;
  for (int32_t y = 0; y < h; ++y) {
    const int32_t bottomrow = topdown ? h - 1 - y : y;
    for (int32_t x = 0; x < w; ++x) {
      const uint8_t* p = src + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * bytesperpixel;
      uint8_t* q = out.data() + (static_cast<size_t>(bottomrow) * static_cast<size_t>(w) + static_cast<size_t>(x)) * channels;
      // The file stores blue, green, red; the block is red, green, blue.
      q[0] = p[2];
      q[1] = p[1];
      q[2] = p[0];
      // A 24-bit file has no alpha of its own and becomes fully opaque; the rule for pure red is
      // not used for TGA.
      if (alpha) q[3] = bpp == 32 ? p[3] : 255;
    }
  }
}

}  // namespace GLutil
