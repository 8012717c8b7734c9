#pragma once
// The bitmap fonts: 16 x 16 glyph grids indexed by cp1252 byte with their glyph widths,
// the framework's 16 x 8 symbol font, and the shared width file.
//
// Where the drawing code samples a glyph is fixed by its formulas (a window that starts a
// little left of the cell and is 1.128 cell widths per 100 width units wide); the grids
// put every glyph inside its own window and outside all others, and size each width so
// that the drawn advance equals the glyph's advance.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "tools/artgen/canvas.h"

namespace artgen {

using Widths = std::array<int16_t, 256>;

struct FontLook {
  std::string face;  // TrueType file
  // Horizontal scale of the glyphs in the texture. The drawing code shows glyphs wider
  // than they are stored (by the font's scale and the text width factor); storing them
  // narrower by the same amount gives natural proportions on screen.
  double squeeze;
  bool smallcaps;  // lower-case cells hold small capitals, as the drawing code shows them
  Rgb fill_top, fill_bottom;
  Rgb rim;
  double rim_width;  // pixels
  double shadow;     // opacity of the drop shadow
};

struct FontGrid {
  std::unique_ptr<Canvas> picture;
  Widths widths{};
};

constexpr int kGridSize = 512;  // pixels per side of a glyph grid

// Geometry of the glyph window the drawing code samples, in texture units (s to the
// right, t upwards) for a grid texture.
constexpr double kColumnPitch = 0.062383033;
constexpr double kRowPitch = 0.0625;
double window_width(int width_units);  // tw
double window_height();                // th

FontGrid make_font_grid(const FontLook& look);
// The framework font: symbols and a few letters in 128 cells of 16 x 8.
std::unique_ptr<Canvas> make_symbol_font();

// "f.cwi": six blocks of 256 little-endian 16-bit widths, one block per font number.
std::string width_file(const std::array<const Widths*, 6>& blocks);

// Adds the outline of a cp1252 text to the path, its baseline starting at (x, y) in the
// current user space; returns the advance width.
double text_path(cairo_t* cr, const std::string& face_file, const std::string& text, double size, double x, double y);

// Lets go of the font library; call once at the end, when no cairo object is left.
void close_fonts();

// The Unicode character of a cp1252 byte; 0 for the five undefined bytes.
uint32_t unicode_of(uint8_t cp1252);

}  // namespace artgen
