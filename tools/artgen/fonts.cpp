#include "tools/artgen/fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "platform/sys/binio.h"
#include "platform/sys/text.h"
#include "tools/artgen/shapes.h"

namespace artgen {

double window_width(int width_units) { return 1.2 * 0.94 * kColumnPitch * width_units / 100.0; }
double window_height() { return 0.94 * kRowPitch; }

uint32_t unicode_of(uint8_t c) {
  const std::string u = sys::cp1252_to_utf8(std::string(1, static_cast<char>(c)));
  const auto* b = reinterpret_cast<const unsigned char*>(u.data());
  uint32_t cp = 0;
  if (u.size() == 1)
    cp = b[0];
  else if (u.size() == 2)
    cp = ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
  else if (u.size() == 3)
    cp = ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
  return cp == 0xFFFD ? 0 : cp;
}

std::string width_file(const std::array<const Widths*, 6>& blocks) {
  sys::ByteWriter out(6 * 512);
  for (size_t k = 0; k < blocks.size(); ++k)
    for (int c = 0; c < 256; ++c) out.i16(512 * k + 2 * static_cast<size_t>(c), blocks[k] ? (*blocks[k])[c] : 0);
  return out.data();
}

namespace {

FT_Library g_library = nullptr;
const cairo_user_data_key_t kFaceKey{};

// One TrueType face, open for FreeType (metrics) and cairo (outlines). Cairo may keep the
// face in its caches after we let go of it; the FreeType face is closed when it does.
class Face {
 public:
  explicit Face(const std::string& file) {
    if (!g_library && FT_Init_FreeType(&g_library)) throw std::runtime_error("FreeType: cannot start");
    if (FT_New_Face(g_library, file.c_str(), 0, &face_)) throw std::runtime_error("FreeType: cannot open " + file);
    cface_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
    cairo_font_face_set_user_data(cface_, &kFaceKey, face_, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
  }
  ~Face() { cairo_font_face_destroy(cface_); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  unsigned index(uint32_t unicode) const { return unicode ? FT_Get_Char_Index(face_, unicode) : 0; }
  // Vertical extent of a glyph in em: top above and bottom below the baseline (bottom < 0).
  void extent(unsigned glyph, double& top, double& bottom) const {
    FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE);
    const double em = face_->units_per_EM;
    top = face_->glyph->metrics.horiBearingY / em;
    bottom = (face_->glyph->metrics.horiBearingY - face_->glyph->metrics.height) / em;
  }
  double advance(unsigned glyph) const {
    FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE);
    return static_cast<double>(face_->glyph->metrics.horiAdvance) / face_->units_per_EM;
  }
  // Adds the outline of a glyph to the path, origin at the current point's transform.
  void path(cairo_t* cr, unsigned glyph, double size) const {
    cairo_set_font_face(cr, cface_);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    cairo_glyph_t g{glyph, 0, 0};
    cairo_glyph_path(cr, &g, 1);
  }

 private:
  FT_Face face_ = nullptr;
  cairo_font_face_t* cface_ = nullptr;
};

struct Box {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  bool empty() const { return x1 < x0; }
};

// Pixels whose alpha is above this count as ink (the test uses the same threshold); the
// faint rest of the soft shadow may be cut off by the window without anyone seeing it.
constexpr int kInk = 24;

Box ink_box(const Canvas& c) {
  Box b;
  c.flush();
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      if (c.alpha(x, y) > kInk) {
        b.x0 = std::min<double>(b.x0, x);
        b.y0 = std::min<double>(b.y0, y);
        b.x1 = std::max<double>(b.x1, x + 1);
        b.y1 = std::max<double>(b.y1, y + 1);
      }
    }
  return b;
}

// A glyph's body (outline and fill) drawn with its pen origin at (ox, oy).
using Body = std::function<void(cairo_t*, double ox, double oy)>;

constexpr double kShadowDx = 0.6, kShadowDy = 0.9;

// The glyph with its soft drop shadow, on a scratch picture of 3 x 3 cells whose pen
// origin lies at (ox, oy).
std::unique_ptr<Canvas> render(const Body& body, const FontLook& look, double ox, double oy, int cell) {
  const int n = 3 * cell;
  Canvas shape(n, n);
  body(shape.cr(), ox, oy);
  Canvas shadow(n, n);
  cairo_set_source_rgba(shadow.cr(), 0.02, 0.06, 0.03, 1.0);
  cairo_mask_surface(shadow.cr(), shape.surface(), kShadowDx, kShadowDy);
  shadow.blur(1, 1);
  auto out = std::make_unique<Canvas>(n, n);
  cairo_set_source_surface(out->cr(), shadow.surface(), 0, 0);
  cairo_paint_with_alpha(out->cr(), look.shadow);
  cairo_set_source_surface(out->cr(), shape.surface(), 0, 0);
  cairo_paint(out->cr());
  return out;
}

int width_units(double advance_px) {
  // The drawn advance is 0.756 of the window, whose width is window_width() texture units.
  return static_cast<int>(std::lround(100.0 * advance_px / (0.756 * window_width(100) * kGridSize)));
}

}  // namespace

double text_path(cairo_t* cr, const std::string& face_file, const std::string& text, double size, double x, double y) {
  const Face face(face_file);
  double pen = x;
  for (unsigned char c : text) {
    const unsigned g = face.index(unicode_of(c));
    if (!g) continue;
    cairo_save(cr);
    cairo_translate(cr, pen, y);
    face.path(cr, g, size);
    cairo_restore(cr);
    pen += face.advance(g) * size;
  }
  return pen - x;
}

void close_fonts() {
  cairo_debug_reset_static_data();
  if (g_library) FT_Done_FreeType(g_library);
  g_library = nullptr;
}

FontGrid make_font_grid(const FontLook& look) {
  const Face face(look.face);
  const int cell = kGridSize / 16;
  constexpr int kMaxWidth = 90;  // keeps neighbouring windows apart
  constexpr double kMargin = 0.25;
  // Room for the outline, the shadow and whole-pixel rounding.
  const double top_ext = look.rim_width + 1.0;
  const double bottom_ext = look.rim_width + kShadowDy + 2.0;
  // Window bounds in pixels, relative to the cell's bottom edge (y down).
  const double th_px = window_height() * kGridSize;
  const double win_top = -0.96 * th_px + kMargin, win_bottom = 0.04 * th_px - kMargin;

  // What each cell shows.
  enum class Kind { None, Space, Glyph, SmallCap, Suit };
  struct Plan {
    Kind kind = Kind::None;
    unsigned glyph = 0;
    Suit suit = Suit::Clubs;
  };
  std::array<Plan, 256> plan{};
  const Suit suits[8] = {Suit::Clubs, Suit::Spades,  Suit::Hearts,       Suit::Diamonds,
                         Suit::Acorns, Suit::Leaves, Suit::GermanHearts, Suit::Bells};
  for (int c = 32; c < 256; ++c) {
    Plan& p = plan[c];
    if (c >= 152 && c <= 159) {
      p.kind = Kind::Suit;
      p.suit = suits[c - 152];
      continue;
    }
    if (c == 137 || c == 138) continue;  // drawn from the framework font
    if (c == 32 || c == 160) {
      p.kind = Kind::Space;
      p.glyph = face.index(0x20);
      continue;
    }
    const bool lower = (c >= 'a' && c <= 'z') || (c >= 224 && c <= 254 && c != 247);
    if (look.smallcaps && lower) {
      p.kind = Kind::SmallCap;
      p.glyph = face.index(unicode_of(static_cast<uint8_t>(c - 32)));
    } else {
      p.kind = Kind::Glyph;
      p.glyph = face.index(unicode_of(static_cast<uint8_t>(c)));
    }
    if (p.glyph == 0) p.kind = Kind::None;
  }

  // Suits stand on the baseline, a little taller than the capitals.
  constexpr double kSuitHeight = 0.9, kSuitWidth = 0.8, kSuitAdvance = 0.96;
  constexpr double kSmallCap = 0.85, kSmallCapWide = 0.935;

  // Size the em so that the tallest and the deepest glyph fit the window.
  double top = kSuitHeight, bottom = 0;
  for (const Plan& p : plan) {
    if (p.kind != Kind::Glyph && p.kind != Kind::SmallCap) continue;
    double t, b;
    face.extent(p.glyph, t, b);
    const double k = p.kind == Kind::SmallCap ? kSmallCap : 1.0;
    top = std::max(top, t * k);
    bottom = std::min(bottom, b * k);
  }
  const double em = (win_bottom - bottom_ext - (win_top + top_ext)) / (top - bottom);
  const double baseline = win_bottom - bottom_ext + bottom * em;  // relative to the cell bottom

  FontGrid out;
  out.picture = std::make_unique<Canvas>(kGridSize, kGridSize);
  cairo_t* grid = out.picture->cr();
  const double prev_max_right = (-kColumnPitch + 0.9 * window_width(kMaxWidth)) * kGridSize + kMargin;
  const double next_min_left = (kColumnPitch - 0.1 * window_width(kMaxWidth)) * kGridSize - kMargin;

  for (int c = 0; c < 256; ++c) {
    const Plan& p = plan[c];
    int16_t& w = out.widths[c];
    if (c == 2 || c == 3) w = 55;  // wide symbols of the framework font
    if (c == 137 || c == 138) w = 100;
    if (p.kind == Kind::None) continue;

    double sx = look.squeeze, sy = 1.0, advance = 0;
    switch (p.kind) {
      case Kind::Space:
      case Kind::Glyph:
        advance = face.advance(p.glyph) * em;
        break;
      case Kind::SmallCap:
        sx *= kSmallCapWide;
        sy = kSmallCap;
        advance = face.advance(p.glyph) * em;
        break;
      case Kind::Suit:
        advance = kSuitAdvance * em;
        break;
      case Kind::None:
        break;
    }
    const auto body = [&](cairo_t* cr, double ox, double oy) {
      if (p.kind == Kind::Suit) {
        const double h = kSuitHeight * em, bw = kSuitWidth * em * sx;
        // Black suits need their light rim on the dark table, whatever the font's rim.
        paint_suit(cr, p.suit, ox + (advance * sx - bw) / 2, oy - h, bw, h, std::max(0.9, look.rim_width),
                   hex("#f3ead2"));
        return;
      }
      cairo_save(cr);
      cairo_translate(cr, ox, oy);
      cairo_scale(cr, sx, sy);
      face.path(cr, p.glyph, em);
      cairo_restore(cr);
      if (look.rim_width > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 2 * look.rim_width);
        set_rgb(cr, look.rim);
        cairo_stroke_preserve(cr);
      }
      cairo_pattern_t* g = cairo_pattern_create_linear(0, oy - 0.75 * em * sy, 0, oy);
      cairo_pattern_add_color_stop_rgb(g, 0, look.fill_top.r, look.fill_top.g, look.fill_top.b);
      cairo_pattern_add_color_stop_rgb(g, 1, look.fill_bottom.r, look.fill_bottom.g, look.fill_bottom.b);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    };

    const int col = c % 16, row = c / 16;
    const double cell_left = col * kColumnPitch * kGridSize;  // where the drawing code puts the column
    const double cell_bottom = (row + 1) * cell;
    w = static_cast<int16_t>(std::clamp(width_units(advance * sx), 1, kMaxWidth));
    if (p.kind == Kind::Space) continue;
    // A glyph whose ink needs more room may take a little more width; beyond that it is
    // drawn narrower, so that the spacing of the text stays even. A small capital takes
    // its width from its capital, as the drawing code shows the capital in its place.
    int w_limit = std::min<int>(kMaxWidth, std::max<int>(w + 2, static_cast<int>(std::lround(w * 1.12))));
    if (p.kind == Kind::SmallCap) {
      w = static_cast<int16_t>(std::max<long>(1, std::lround(kSmallCapWide * out.widths[c - 32])));
      w_limit = w;
    }

    // Place the glyph: pen where the drawing code starts, nudged right or made wider
    // when its ink would leave its window.
    double shift = 0;
    std::unique_ptr<Canvas> pic;
    double ox = 0, oy = 0, px = 0, py = 0;
    for (int attempt = 0;; ++attempt) {
      if (attempt > 60) throw std::runtime_error("glyph " + std::to_string(c) + " does not fit its cell");
      const double tw = window_width(w) * kGridSize;
      const double pen = cell_left - 0.044 * tw + shift;
      px = std::floor(pen);
      py = std::floor(cell_bottom + baseline);
      ox = cell + (pen - px);
      oy = 2.0 * cell + (cell_bottom + baseline - py);
      pic = render(body, look, ox, oy, cell);
      const Box b = ink_box(*pic);
      if (b.empty()) break;
      // Ink relative to the cell: left/right against the column, top/bottom against the bottom edge.
      const double l = b.x0 - cell + px - cell_left, r = b.x1 - cell + px - cell_left;
      const double t = b.y0 - 2.0 * cell + py - cell_bottom, bt = b.y1 - 2.0 * cell + py - cell_bottom;
      if (t < win_top || bt > win_bottom) throw std::runtime_error("glyph " + std::to_string(c) + " too tall");
      const double lo = std::max(-0.1 * tw + kMargin, prev_max_right);
      const double hi = std::min(0.9 * tw - kMargin, next_min_left);
      if (l >= lo && r <= hi) break;
      // Ink is measured in whole pixels: move it well inside, or give it more room.
      if ((hi - lo) - (r - l) < 1.5) {
        if (w < w_limit)
          ++w;
        else
          sx *= 0.96;
      } else if (l < lo) {
        shift += lo - l + 0.5;
      } else {
        shift -= r - hi + 0.5;
      }
    }
    cairo_set_source_surface(grid, pic->surface(), px - cell, py - 2.0 * cell);
    cairo_paint(grid);
  }
  return out;
}

std::unique_ptr<Canvas> make_symbol_font() {
  constexpr int kW = 1024, kH = 512;
  auto pic = std::make_unique<Canvas>(kW, kH);
  cairo_t* cr = pic->cr();
  const Face face("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  const Rgb ivory = hex("#f5efd9");

  // Glyph number g of a character, as the drawing code looks it up; the inverse tells
  // which letter a cell holds when no symbol takes it.
  std::array<int, 128> letter{};
  for (int g = 1; g < 128; ++g) letter[g] = g + 32;
  const std::pair<int, int> specials[] = {{101, 233}, {97, 162},  {99, 128},  {108, 45},  {112, 196}, {113, 214},
                                          {114, 220}, {115, 228}, {116, 246}, {117, 252}, {118, 223}, {119, 95}};
  for (auto [g, c] : specials) letter[g] = c;
  letter[0] = 0;  // a blank: control characters without a symbol land here

  // Symbols by glyph number (the characters the icon codes turn into, minus 32).
  struct Sym {
    int glyph;
    bool suit;
    Suit s;
    Symbol y;
    Rgb ink;
  };
  const Rgb tick = hex("#6fd36a"), alarm = hex("#e2503f");
  const Sym syms[] = {
      {33, false, {}, Symbol::ArrowRight, ivory},    // icon 28
      {34, false, {}, Symbol::ArrowLeft, ivory},     // icon 29
      {94, false, {}, Symbol::Tick, tick},           // icon 17: ready
      {95, false, {}, Symbol::Ring, ivory},          // icon 18: not ready yet
      {98, false, {}, Symbol::Ring, ivory},          // icon 6
      {100, false, {}, Symbol::Person, ivory},       // icon 4: a seat
      {102, false, {}, Symbol::Dot, ivory},          // icon 7
      {105, false, {}, Symbol::SortRank, ivory},     // icon 19 and character 137
      {106, false, {}, Symbol::SortSuit, ivory},     // character 138
      {107, false, {}, Symbol::Bar, ivory},          // icon 5: separator bar
      {109, false, {}, Symbol::Dropped, alarm},      // icon 1: player gone
      {110, false, {}, Symbol::Cards, ivory},        // icon 2
      {111, false, {}, Symbol::Crown, hex("#f1cf62")},  // icon 3
      {119, false, {}, Symbol::Box, ivory},          // icon 8: the mask box
      {120, true, Suit::Clubs, {}, ivory},
      {121, true, Suit::Spades, {}, ivory},
      {122, true, Suit::Hearts, {}, ivory},
      {123, true, Suit::Diamonds, {}, ivory},
      {124, true, Suit::Acorns, {}, ivory},
      {125, true, Suit::Leaves, {}, ivory},
      {126, true, Suit::GermanHearts, {}, ivory},
      {127, true, Suit::Bells, {}, ivory},
  };
  std::array<const Sym*, 128> by_glyph{};
  for (const Sym& s : syms) by_glyph[s.glyph] = &s;

  for (int g = 1; g < 128; ++g) {
    const int col = g % 16, row_up = 7 - g / 16;
    // The sampled rectangle of the cell, in pixels (y down), with a pixel to spare.
    const double x0 = (col * 0.062 + 0.003) * kW + 1.5, x1 = (col * 0.062 + 0.051) * kW - 1.5;
    const double y1 = (1 - (row_up * 0.12 + 0.034)) * kH - 1.5, y0 = (1 - (row_up * 0.12 + 0.034 + 0.11111)) * kH + 1.5;
    const double w = x1 - x0, h = y1 - y0;
    if (const Sym* s = by_glyph[g]) {
      if (s->suit) {
        // On screen the cell is shown about 1.09 times wider than it is stored.
        const double bh = h * 0.86, bw = bh * 0.8 / 1.09;
        paint_suit(cr, s->s, x0 + (w - bw) / 2, y0 + (h - bh) / 2, bw, bh, 2.0, s->ink);
      } else if (s->y == Symbol::Bar || s->y == Symbol::Box) {
        paint_symbol(cr, s->y, x0, y0, w, h, s->ink);
      } else {
        const double bh = h * 0.9, bw = bh / 1.09;
        paint_symbol(cr, s->y, x0 + (w - bw) / 2, y0 + (h - bh) / 2, bw, bh, s->ink);
      }
      continue;
    }
    const int c = letter[g];
    const unsigned glyph = c ? face.index(unicode_of(static_cast<uint8_t>(c))) : 0;
    if (!glyph) continue;
    const double size = h * 0.78;
    double adv = face.advance(glyph) * size / 1.09;
    const double sx = adv > w ? w / adv : 1.0;
    adv *= sx;
    cairo_save(cr);
    cairo_translate(cr, x0 + (w - adv) / 2, y0 + h * 0.8);
    cairo_scale(cr, sx / 1.09, 1.0);
    face.path(cr, glyph, size);
    cairo_restore(cr);
    set_rgb(cr, ivory);
    cairo_fill(cr);
  }
  return pic;
}

}  // namespace artgen
