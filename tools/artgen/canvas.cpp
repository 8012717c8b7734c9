/*
 * Wraps a cairo image and its drawing context, changes its pixels in place and encodes the result
 * in memory as bitmap or JPEG bytes. The in-place effects work on cairo's premultiplied 32-bit
 * words, so each of them flushes pending drawing first and marks the surface dirty afterwards. The
 * encoders flush once, then read through pixel(), which undoes the premultiplication. Both bitmap
 * writers share one template and differ just in the callback that picks a pixel's three bytes.
 */
#include "tools/artgen/canvas.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/sys/binio.h"

namespace artgen {

Rgb hex(const char* code) {
  if (code[0] == '#') ++code;
  // Parsing stops at the first character that is not a hex digit. "#d98c1f" gives 217/255, 140/255
  // and 31/255.
  const unsigned long v = std::strtoul(code, nullptr, 16);
  return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Canvas::Canvas(int width, int height) : w_(width), h_(height) {
  surf_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through the surface's status rather than a null pointer, so it is
  // checked before a context is made.
  if (cairo_surface_status(surf_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: cannot make a surface");
  cr_ = cairo_create(surf_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surf_);
}

void Canvas::pixel(int x, int y, uint8_t rgba[4]) const {
  const uint32_t p = word(x, y);
  const uint32_t a = p >> 24;
  // Divides the alpha back out, rounding to nearest: a stored 64 under alpha 128 becomes (16320 +
  // 64) / 128 = 128. Alpha 0 holds no colour and would divide by zero, so it yields 0.
  auto un = [a](uint32_t v) { return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (v * 255 + a / 2) / a) : 0); };
  rgba[0] = un((p >> 16) & 0xFF);
  rgba[1] = un((p >> 8) & 0xFF);
  rgba[2] = un(p & 0xFF);
  rgba[3] = static_cast<uint8_t>(a);
}

void Canvas::blur(int radius, int passes) {
  if (radius <= 0) return;
  cairo_surface_flush(surf_);
  unsigned char* data = cairo_image_surface_get_data(surf_);
  const int stride = cairo_image_surface_get_stride(surf_);
  const int n = 2 * radius + 1;
  // A copy of the line being blurred, sized for the longer side so rows and columns can share it.
  // The running sum still needs original values after their pixels are overwritten.
  std::vector<int> src(static_cast<size_t>(std::max(w_, h_)) * 4);
  // One line of `count` pixels, `step` bytes apart: a running box sum per channel.
  // Premultiplied channels blur correctly on their own.
  auto line = [&](unsigned char* first, int count, int step) {
    for (int i = 0; i < count; ++i)
      for (int ch = 0; ch < 4; ++ch) src[static_cast<size_t>(i) * 4 + ch] = first[i * step + ch];
    int sum[4] = {0, 0, 0, 0};
    // Positions beyond either end repeat the edge pixel, so the divisor stays n everywhere.
    auto at = [&](int i, int ch) { return src[static_cast<size_t>(std::clamp(i, 0, count - 1)) * 4 + ch]; };
    for (int ch = 0; ch < 4; ++ch)
      for (int k = -radius; k <= radius; ++k) sum[ch] += at(k, ch);
    for (int i = 0; i < count; ++i) {
      for (int ch = 0; ch < 4; ++ch) {
        first[i * step + ch] = static_cast<unsigned char>((sum[ch] + n / 2) / n);
        sum[ch] += at(i + radius + 1, ch) - at(i - radius, ch);
      }
    }
  };
  for (int p = 0; p < passes; ++p) {
    // Rows first, then columns over that result, which together average a square at a cost per
    // pixel that does not grow with the radius.
    for (int y = 0; y < h_; ++y) line(data + y * stride, w_, 4);
    for (int x = 0; x < w_; ++x) line(data + x * 4, h_, stride);
  }
  cairo_surface_mark_dirty(surf_);
}

void Canvas::fade(double k) {
  cairo_surface_flush(surf_);
  unsigned char* data = cairo_image_surface_get_data(surf_);
  const int stride = cairo_image_surface_get_stride(surf_);
  for (int y = 0; y < h_; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w_; ++x) {
      uint32_t out = 0;
      // Colour is scaled along with alpha because it is premultiplied, so the straight colour
      // survives apart from rounding. A k above 1 could push a channel past 255 and into its
      // neighbour's bits.
      for (int ch = 0; ch < 4; ++ch) {
        const double v = ((row[x] >> (8 * ch)) & 0xFF) * k;
        out |= static_cast<uint32_t>(std::lround(v)) << (8 * ch);
      }
      row[x] = out;
    }
  }
  cairo_surface_mark_dirty(surf_);
}

void Canvas::grain(double amount, uint32_t seed) {
  cairo_surface_flush(surf_);
  unsigned char* data = cairo_image_surface_get_data(surf_);
  const int stride = cairo_image_surface_get_stride(surf_);
  // The xorshift generator below would stay at zero forever if started there. Equal seeds on
  // equally sized pictures give the same grain.
  uint32_t s = seed ? seed : 1;
  for (int y = 0; y < h_; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w_; ++x) {
      s ^= s << 13;
      s ^= s >> 17;
      s ^= s << 5;
      const uint32_t a = row[x] >> 24;
      // One offset serves all three colours, shifting brightness rather than hue. It is scaled by
      // alpha to suit premultiplied values: amount 0.02 moves an opaque pixel by at most 5, a
      // transparent one not at all.
      const int d = static_cast<int>(std::lround(((s & 0xFFFF) / 65535.0 * 2 - 1) * amount * a));
      uint32_t out = a << 24;
      for (int ch = 0; ch < 3; ++ch) {
        // Premultiplied colour must not exceed its alpha, hence the upper bound.
        const int v = std::clamp(static_cast<int>((row[x] >> (8 * ch)) & 0xFF) + d, 0, static_cast<int>(a));
        out |= static_cast<uint32_t>(v) << (8 * ch);
      }
      row[x] = out;
    }
  }
  cairo_surface_mark_dirty(surf_);
}

void set_rgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void round_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side so the corners cannot overlap: 40 x 10 with r = 8
  // uses 5.
  r = std::min({r, w / 2, h / 2});
  // Keeps cairo from joining an earlier current point to the first arc. The straight sides come
  // from cairo linking each arc to the next.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

namespace {

// Header and pixel rows of a 24-bit bitmap; `px` yields (b, g, r) for a pixel.
template <typename F>
std::string bitmap(int w, int h, F px) {
  // Rounds up to a multiple of 4: five pixels take 15 bytes, stored as 16.
  const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3);
  const size_t image = stride * static_cast<size_t>(h);
  sys::ByteWriter out(54 + image);
  out.u8(0, 'B');
  out.u8(1, 'M');
  out.u32(2, static_cast<uint32_t>(54 + image));
  out.u32(10, 54);
  out.u32(14, 40);
  out.i32(18, w);
  // A positive height declares bottom-up rows, which the row address in the loop below must match.
  out.i32(22, h);
  out.u16(26, 1);
  out.u16(28, 24);
  out.u32(30, 0);
  out.u32(34, static_cast<uint32_t>(image));
  out.i32(38, 2835);
  out.i32(42, 2835);
  std::string bytes = out.data();
  for (int y = 0; y < h; ++y) {
    char* row = bytes.data() + 54 + stride * static_cast<size_t>(h - 1 - y);
    for (int x = 0; x < w; ++x) {
      uint8_t bgr[3];
      px(x, y, bgr);
      std::copy(bgr, bgr + 3, reinterpret_cast<uint8_t*>(row) + x * 3);
    }
  }
  return bytes;
}

uint8_t byte_of(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

std::string bmp_bytes(const Canvas& c, Rgb clear) {
  c.flush();
  return bitmap(c.width(), c.height(), [&](int x, int y, uint8_t bgr[3]) {
    uint8_t p[4];
    c.pixel(x, y, p);
    // Only alpha 0 takes the substitute; even a pixel with alpha 1 keeps its own colour.
    if (p[3] == 0) {
      bgr[0] = byte_of(clear.b);
      bgr[1] = byte_of(clear.g);
      bgr[2] = byte_of(clear.r);
    } else {
      bgr[0] = p[2];
      bgr[1] = p[1];
      bgr[2] = p[0];
    }
  });
}

std::string mask_bytes(const Canvas& c) {
  c.flush();
  return bitmap(c.width(), c.height(), [&](int x, int y, uint8_t bgr[3]) {
    uint8_t p[4];
    c.pixel(x, y, p);
    bgr[0] = bgr[1] = bgr[2] = p[3];
  });
}

std::string jpeg_bytes(const Canvas& c, int quality) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  c.flush();
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  // With a null starting buffer libjpeg allocates its own, and the pointer and size are final only
  // after jpeg_finish_compress. The bytes are therefore copied out after that and the buffer freed
  // here.
  jpeg_mem_dest(&info, &mem, &size);
  info.image_width = static_cast<JDIMENSION>(c.width());
  info.image_height = static_cast<JDIMENSION>(c.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so it is set beforehand; quality then adjusts the
  // tables these defaults install.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(c.width()) * 3);
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      uint8_t p[4];
      c.pixel(x, y, p);
      std::copy(p, p + 3, row.begin() + x * 3);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(mem), size);
  std::free(mem);
  return bytes;
}

}  // namespace artgen
