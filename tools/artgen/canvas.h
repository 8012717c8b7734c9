#pragma once
// A drawing surface for the artwork: a cairo ARGB32 image with a few helpers, and the
// writers that turn it into the files the program loads (24-bit BMP, a grey BMP alpha
// mask beside it, or a JPEG).
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct Rgb {
  double r, g, b;
};

// "#rrggbb" as a colour, for palettes written the way a designer reads them.
Rgb hex(const char* code);
Rgb mix(Rgb a, Rgb b, double t);

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surf_; }

  // Straight (not premultiplied) RGBA of pixel (x, y), y counted from the top.
  // Call flush() once after drawing and before reading pixels.
  void pixel(int x, int y, uint8_t rgba[4]) const;
  uint8_t alpha(int x, int y) const { return static_cast<uint8_t>(word(x, y) >> 24); }
  void flush() const { cairo_surface_flush(surf_); }
  // Box blur of the whole picture, `radius` pixels, `passes` times (close to a Gaussian).
  void blur(int radius, int passes);
  // Multiplies every pixel's alpha by `k` (0..1).
  void fade(double k);
  // Fine grain: every pixel's colour moves by up to +-amount (0..1), alpha stays.
  void grain(double amount, uint32_t seed);

 private:
  uint32_t word(int x, int y) const {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surf_) +
                                             y * cairo_image_surface_get_stride(surf_))[x];
  }
  int w_, h_;
  cairo_surface_t* surf_;
  cairo_t* cr_;
};

void set_rgb(cairo_t* cr, Rgb c, double alpha = 1.0);
// Rounded rectangle path.
void round_rect(cairo_t* cr, double x, double y, double w, double h, double r);

// The picture as a 24-bit Windows bitmap (bottom row first, rows padded to 4 bytes).
// Pixels that are fully transparent take `clear` as their colour, so texture filtering
// at the edges of a shape blends towards a chosen colour instead of black.
std::string bmp_bytes(const Canvas& c, Rgb clear);
// The alpha channel as a grey 24-bit bitmap: the mask the texture loader reads beside a
// picture (its first byte per pixel is the alpha).
std::string mask_bytes(const Canvas& c);
// The picture as a baseline JPEG of the given quality, alpha ignored.
std::string jpeg_bytes(const Canvas& c, int quality);

}  // namespace artgen
