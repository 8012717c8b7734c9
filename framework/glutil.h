#pragma once
// Picture files for textures: BMP (with an optional alpha mask beside it), JPEG and TGA,
// read into pixel blocks ready for upload. No GL here; the upload is the application's
// loadtexture (framework/gl).
//
// Pixel rows are stored bottom row first, so texture coordinate t = 0 is the picture's
// bottom edge.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace GLutil {

// A picture that cannot be used at all: missing, a broken TGA or JPEG, or one too large
// for a texture. It is a data error that ends the program; the text names the file.
class PictureError : public std::runtime_error {
 public:
  explicit PictureError(const std::string& what) : std::runtime_error(what) {}
};

enum class PictureFormat { None, Bmp, Jpeg, Tga };

// The format by the file's upper-cased extension: ".BMP"; ".JPG", ".TMP" and ".DAT" are
// JPEG; ".TGA"; anything else has no pixels.
PictureFormat pictureformat(const std::string& file);

// The mask beside a picture: for a bitmap the name with "a" before its last four
// characters ("elem.bmp" -> "elema.bmp"), for a JPEG the name without its last four
// characters and "a.bmp" ("load0.jpg" -> "load0a.bmp").
std::string maskname(const std::string& file);

// The second folder variant tried for a missing file: the last "/1" or "/2" (or with
// "\") of the name, not counting a pair at its very start or end, becomes "/2" or "/3".
// The name unchanged when it has no such pair.
std::string retryname(const std::string& file);

// A decoded bitmap: rows bottom first, three bytes a pixel in the file's order (blue,
// green, red).
struct Bitmap {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> bgr;
};

// An uncompressed 24- or 32-bit Windows bitmap, bottom-up or top-down. Nothing when the
// bytes are not such a bitmap, are cut short or do not fit a texture.
std::optional<Bitmap> decodebmp(const std::string& bytes);

// A JPEG file's pixels; PictureError naming `file` when it cannot be decoded, is cut short,
// is larger than a texture takes or needs more than kJpegMemory to decode.
Bitmap decodejpeg(const std::string& bytes, const std::string& file);

// Mask files were once written with a wrong size field: byte 2 "8" marks them. Such a
// header gets byte 2 "6" and byte 34 zero; true when the bytes were changed.
bool repairmaskheader(std::string& bytes);

// The largest picture side taken; larger ones are refused right after the header, before
// any pixel memory is spent. The drawing lowers it to the texture limit of the GL it runs on
// (setmaxside with GL_MAX_TEXTURE_SIZE); it never rises above kMaxSide.
inline constexpr int32_t kMaxSide = 8192;
void setmaxside(int32_t gllimit);
int32_t maxside();
// True when a picture of w x h pixels fits a texture: both sides 1..maxside().
bool fitsatexture(int64_t w, int64_t h);

// The working memory libjpeg may take for one picture (a progressive picture keeps all its
// coefficients); a picture that needs more is a PictureError.
inline constexpr long kJpegMemory = 64L << 20;

// One picture read from a file, kept only while it is uploaded.
class TTexture {
 public:
  // Reads the picture. A missing file, a TGA that is not an uncompressed true-colour
  // image of 24 or 32 bits or that is cut short, and a JPEG that cannot be decoded throw
  // PictureError. A bitmap that cannot be read gives an empty picture and a message.
  // With alpha on, a mask beside the picture (or `alphafile`, which forces alpha on)
  // gives the alpha; without one the pure red (255, 0, 0) is transparent.
  TTexture(int32_t name, const std::string& file, uint8_t alpha, const std::string& alphafile);

  int32_t name = 0;
  int32_t width = 0, height = 0;
  uint8_t alpha = 0;          // the RGBA block is the one filled
  std::vector<uint8_t> rgb;   // width x height x 3, when alpha is off
  std::vector<uint8_t> rgba;  // width x height x 4, when alpha is on
  // Texts for the plain message box ("Error: cannot open/write " + file).
  std::vector<std::string> messages;

 private:
  void readbitmaplike(const std::string& file, PictureFormat format, const std::string& alphafile);
  void readtga(const std::string& file);
};

}  // namespace GLutil
