// The element sheet "elem.bmp": 8 columns by 5 rows of cells. The drawing code shows
// cell n (column n mod 8, row n div 8) from the top fifth of the picture for row 0 and
// from the fifths counted from the bottom for rows 1 to 4; cell 1 spans four columns.
// A few parts are sampled at fixed places instead: the scroll thumb (column 5, the
// second and third fifths from the top), the turning focus marker (column 5, bottom
// fifth: its lower half on the front, its upper half on the back), the dialog frame
// strips (columns 6 and 7, the middle fifths) and the title gloss (column 6, bottom).
#include <cmath>

#include "tools/artgen/art.h"
#include "tools/artgen/shapes.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kSize = 1024;
constexpr double kCellW = kSize / 8.0, kBand = kSize / 5.0;

struct Rect {
  double x, y, w, h;
};

// The part of the picture a cell quad shows (texture rows are stored bottom first; the
// quad samples from 0.195 below the cell's t origin up to just above it).
Rect cell_rect(int n) {
  const int col = n % 8, row = n / 8;
  double t0 = row * 0.2 - 0.195;
  if (t0 < 0) t0 += 1;
  const double t1 = t0 + 0.9801 * 0.2;
  const double w = (n == 1 ? 0.5 : 0.125) * 0.99 * 0.99 * kSize;
  return {col * kCellW + 0.002 * kSize, (1 - t1) * kSize, w, (t1 - t0) * kSize};
}

// Runs `draw` with the cell mapped to a logical box of lw x lh units, so that a cell shown
// at that aspect on screen keeps its shapes round; a small margin stays clear.
template <typename F>
void in_cell(cairo_t* cr, int n, double lw, double lh, F draw) {
  const Rect r = cell_rect(n);
  const double m = 3;
  cairo_save(cr);
  cairo_translate(cr, r.x + m, r.y + m);
  cairo_scale(cr, (r.w - 2 * m) / lw, (r.h - 2 * m) / lh);
  draw();
  cairo_restore(cr);
}

void linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<std::pair<double, Rgb>> stops,
            double alpha = 1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(g, at, c.r, c.g, c.b, alpha);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

// A plate: brass rim round a baize face with a soft light from above.
void plate(cairo_t* cr, double w, double h, double radius, bool pressed_look = false) {
  // Shadow under the plate.
  round_rect(cr, 2, 4, w - 4, h - 4, radius);
  set_rgb(cr, ink, 0.45);
  cairo_fill(cr);
  round_rect(cr, 0, 0, w - 2, h - 4, radius);
  linear(cr, 0, 0, 0, h, {{0, brass_light}, {0.45, brass}, {1, brass_dark}});
  cairo_fill(cr);
  const double b = std::min(w, h) * 0.07;
  round_rect(cr, b, b, w - 2 - 2 * b, h - 4 - 2 * b, radius - b);
  linear(cr, 0, b, 0, h - b, {{0, pressed_look ? felt : felt_light}, {0.55, felt}, {1, felt_dark}});
  cairo_fill(cr);
  // Gloss over the upper half of the face.
  round_rect(cr, b * 1.6, b * 1.3, w - 2 - 3.2 * b, (h - 4) * 0.42, radius - b);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, b, 0, h * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.22);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.02);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A round brass-rimmed button with a symbol, in a box of 100 x 100.
void round_button(cairo_t* cr, Symbol sym, bool with_symbol = true) {
  cairo_arc(cr, 51, 53, 46, 0, 2 * M_PI);
  set_rgb(cr, ink, 0.45);
  cairo_fill(cr);
  cairo_arc(cr, 50, 50, 46, 0, 2 * M_PI);
  linear(cr, 0, 4, 0, 96, {{0, brass_light}, {0.5, brass}, {1, brass_dark}});
  cairo_fill(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(42, 36, 4, 50, 50, 40);
  cairo_pattern_add_color_stop_rgb(g, 0, felt_light.r, felt_light.g, felt_light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, felt_dark.r, felt_dark.g, felt_dark.b);
  cairo_arc(cr, 50, 50, 39, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (with_symbol) paint_symbol(cr, sym, 24, 24, 52, 52, ivory);
}

void check_box(cairo_t* cr, bool checked) {
  round_rect(cr, 8, 10, 88, 88, 16);
  set_rgb(cr, ink, 0.45);
  cairo_fill(cr);
  round_rect(cr, 4, 4, 88, 88, 16);
  linear(cr, 0, 4, 0, 92, {{0, brass_light}, {0.5, brass}, {1, brass_dark}});
  cairo_fill(cr);
  round_rect(cr, 12, 12, 72, 72, 10);
  linear(cr, 0, 12, 0, 84, {{0, ink}, {1, felt_dark}});
  cairo_fill(cr);
  if (checked) paint_symbol(cr, Symbol::Tick, 14, 10, 72, 72, brass_light);
}

// The frame strips are thin; only the colour of their part of the sheet shows.
void frame_part(cairo_t* cr, int n, Rgb top, Rgb bottom) {
  const Rect r = cell_rect(n);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  linear(cr, 0, r.y, 0, r.y + r.h, {{0, top}, {1, bottom}});
  cairo_fill(cr);
}

}  // namespace

std::unique_ptr<Canvas> element_sheet() {
  auto pic = std::make_unique<Canvas>(kSize, kSize);
  cairo_t* cr = pic->cr();

  // 0: the button and element picture, drawn for the usual 3.5 : 1 button.
  in_cell(cr, 0, 350, 100, [&] { plate(cr, 350, 100, 22); });
  // 1 (four columns): the label plate, a soft dark band with fine brass lines.
  in_cell(cr, 1, 600, 100, [&] {
    round_rect(cr, 4, 14, 592, 72, 30);
    linear(cr, 0, 0, 600, 0, {{0, ink}, {0.08, ink}, {0.92, ink}, {1, ink}}, 0.55);
    cairo_fill(cr);
    for (double y : {16.0, 84.0}) {
      cairo_move_to(cr, 30, y);
      cairo_line_to(cr, 570, y);
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(30, 0, 570, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, brass.r, brass.g, brass.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.2, brass.r, brass.g, brass.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.8, brass.r, brass.g, brass.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, brass.r, brass.g, brass.b, 0);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
  });
  // 5: a round chip.
  in_cell(cr, 5, 100, 100, [&] { round_button(cr, Symbol::Dot, false); });
  in_cell(cr, 6, 100, 100, [&] { check_box(cr, false); });
  in_cell(cr, 7, 100, 100, [&] { check_box(cr, true); });
  // Small buttons in pairs: plus and minus, up and down.
  const std::pair<int, Symbol> small[] = {{8, Symbol::Plus},     {9, Symbol::Minus},     {10, Symbol::ArrowUp},
                                          {11, Symbol::ArrowDown}, {24, Symbol::ArrowLeft}, {25, Symbol::ArrowRight},
                                          {26, Symbol::ArrowUp},   {27, Symbol::ArrowDown}};
  for (auto [n, s] : small) in_cell(cr, n, 100, 100, [&] { round_button(cr, s); });
  // Round tool buttons.
  const std::pair<int, Symbol> tools[] = {{12, Symbol::Question}, {15, Symbol::Star},   {16, Symbol::Minimise},
                                          {17, Symbol::Resize},   {18, Symbol::Move},   {19, Symbol::Menu},
                                          {20, Symbol::Cards},    {21, Symbol::Question}, {28, Symbol::Crown},
                                          {32, Symbol::Speaker},  {33, Symbol::Note},   {34, Symbol::Gear},
                                          {35, Symbol::Info},     {36, Symbol::Star},   {38, Symbol::Cards},
                                          {39, Symbol::Cross}};  // 39: the close box of the panels
  for (auto [n, s] : tools) in_cell(cr, n, 100, 100, [&] { round_button(cr, s); });

  // 13, the focus marker: a glowing brass-edged plate on each half (front below, back above).
  for (int half = 0; half < 2; ++half) {
    const double y0 = kSize * (1 - 0.1 * (half + 1)), h = kSize * 0.1;
    cairo_save(cr);
    cairo_translate(cr, 5 * kCellW + 4, y0 + 4);
    cairo_scale(cr, (kCellW - 8) / 300.0, (h - 8) / 60.0);
    round_rect(cr, 2, 4, 296, 52, 26);
    linear(cr, 0, 4, 0, 56, {{0, half ? felt : felt_light}, {1, felt_dark}}, 0.85);
    cairo_fill_preserve(cr);
    linear(cr, 0, 4, 0, 56, {{0, brass_light}, {1, brass_dark}});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // 14, the gloss: white, growing stronger towards the bottom.
  {
    const Rect r = cell_rect(14);
    cairo_rectangle(cr, r.x, r.y + 2, r.w, r.h - 2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, r.y, 0, r.y + r.h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.9);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Frame strips: light on the top (23) and left (30), dark on the bottom (31) and right (22).
  frame_part(cr, 23, brass_light, brass);
  frame_part(cr, 31, brass_dark, mix(brass_dark, ink, 0.4));
  frame_part(cr, 22, brass, brass_dark);
  // 30 is also the progress bar of the loading screen: a golden bar with a light edge.
  {
    const Rect r = cell_rect(30);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    linear(cr, 0, r.y, 0, r.y + r.h, {{0, brass_light}, {0.35, mix(brass_light, brass, 0.5)}, {1, brass}});
    cairo_fill(cr);
  }
  // The scroll thumb in column 5 between t 0.4 and 0.8: caps of fixed size at both
  // ends (t 0.72..0.8 and 0.4..0.48), a body that stretches between them.
  {
    const double x0 = 5 * kCellW + 14, x1 = 6 * kCellW - 14;
    const double ytop = 0.2 * kSize + 3, ybot = 0.6 * kSize - 3, cap = 0.08 * kSize;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, ytop + cap);
    cairo_curve_to(cr, x0, ytop + 6, x0 + 10, ytop, (x0 + x1) / 2, ytop);
    cairo_curve_to(cr, x1 - 10, ytop, x1, ytop + 6, x1, ytop + cap);
    cairo_line_to(cr, x1, ybot - cap);
    cairo_curve_to(cr, x1, ybot - 6, x1 - 10, ybot, (x0 + x1) / 2, ybot);
    cairo_curve_to(cr, x0 + 10, ybot, x0, ybot - 6, x0, ybot - cap);
    cairo_close_path(cr);
    linear(cr, x0, 0, x1, 0, {{0, brass_dark}, {0.3, brass_light}, {0.55, brass}, {1, brass_dark}});
    cairo_fill(cr);
  }
  return pic;
}

}  // namespace artgen
