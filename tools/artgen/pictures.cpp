// Backdrop, emblem, title pictures, loading screen, reflection light, level strip.
#include <cmath>
#include <string>

#include "tools/artgen/art.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/shapes.h"

namespace artgen {
namespace {

using namespace palette;

const std::string kSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

// Green baize: a calm gradient from a lit middle to darker edges, with fine grain.
void baize(Canvas& c, double lit) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.5, h * 0.45, 0, w * 0.5, h * 0.45, std::hypot(w, h) * 0.62);
  const Rgb mid = mix(felt, felt_light, lit);
  cairo_pattern_add_color_stop_rgb(g, 0, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, felt.r, felt.g, felt.b);
  cairo_pattern_add_color_stop_rgb(g, 1, felt_dark.r * 0.55, felt_dark.g * 0.55, felt_dark.b * 0.55);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  c.grain(0.035, 0x5eed);
}

// A name in gold serif with a dark rim and a soft shadow, centred on (cx, baseline) and
// made smaller when it would be wider than `max_width`.
void lettering(Canvas& c, const std::string& text, double size, double cx, double baseline, double max_width) {
  Canvas measure(8, 8);
  double width = text_path(measure.cr(), kSerif, text, size, 0, 0);
  cairo_new_path(measure.cr());
  if (width > max_width) {
    size *= max_width / width;
    width = max_width;
  }
  const double x = cx - width / 2;
  Canvas shadow(c.width(), c.height());
  text_path(shadow.cr(), kSerif, text, size, x + size * 0.03, baseline + size * 0.05);
  set_rgb(shadow.cr(), ink, 0.8);
  cairo_fill(shadow.cr());
  shadow.blur(std::max(1, static_cast<int>(size * 0.03)), 3);
  cairo_t* cr = c.cr();
  cairo_set_source_surface(cr, shadow.surface(), 0, 0);
  cairo_paint(cr);
  text_path(cr, kSerif, text, size, x, baseline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, size * 0.06);
  set_rgb(cr, hex("#2a1804"));
  cairo_stroke_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, baseline - size * 0.75, 0, baseline);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.77);
  cairo_pattern_add_color_stop_rgb(g, 0.5, brass_light.r, brass_light.g, brass_light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, brass.r * 0.9, brass.g * 0.9, brass.b * 0.9);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// One card of the title fan: ivory with a thin brass border and a big suit pip.
void card(cairo_t* cr, double cx, double cy, double w, double h, double angle, Suit s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  round_rect(cr, -w / 2 + w * 0.03, -h / 2 + w * 0.05, w, h, w * 0.09);
  set_rgb(cr, ink, 0.35);
  cairo_fill(cr);
  round_rect(cr, -w / 2, -h / 2, w, h, w * 0.09);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -h / 2, 0, h / 2);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.99, 0.95);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.9, 0.82);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set_rgb(cr, brass_dark);
  cairo_set_line_width(cr, w * 0.02);
  cairo_stroke(cr);
  round_rect(cr, -w / 2 + w * 0.07, -h / 2 + w * 0.07, w - w * 0.14, h - w * 0.14, w * 0.06);
  set_rgb(cr, brass, 0.8);
  cairo_set_line_width(cr, w * 0.012);
  cairo_stroke(cr);
  // The pips sit towards the upper left, the part of a card that shows in a fan.
  const double p = w * 0.42;
  paint_suit(cr, s, -w * 0.12 - p / 2, -h * 0.14 - p / 2, p, p * 1.05, 0, ivory);
  const double q = w * 0.16;
  paint_suit(cr, s, -w / 2 + w * 0.1, -h / 2 + w * 0.1, q, q * 1.05, 0, ivory);
  cairo_restore(cr);
}

// The fan of the four German suits, pivoting at (cx, cy).
void fan(cairo_t* cr, double cx, double cy, double card_w) {
  const Suit suits[4] = {Suit::Acorns, Suit::Leaves, Suit::GermanHearts, Suit::Bells};
  const double h = card_w * 1.55;
  for (int i = 0; i < 4; ++i) {
    const double a = (i - 1.5) * 0.36;
    card(cr, cx + std::sin(a) * h * 0.75, cy - std::cos(a) * h * 0.75 + h * 0.2, card_w, h, a, suits[i]);
  }
}

}  // namespace

std::unique_ptr<Canvas> backdrop() {
  auto c = std::make_unique<Canvas>(1024, 768);
  baize(*c, 0.35);
  return c;
}

std::unique_ptr<Canvas> emblem() {
  // Shown about 112 x 86 units: drawn in that shape, scaled to the texture.
  auto c = std::make_unique<Canvas>(256, 256);
  cairo_t* cr = c->cr();
  cairo_save(cr);
  cairo_scale(cr, 256 / 112.0, 256 / 86.0);
  cairo_save(cr);
  cairo_translate(cr, 56, 44);
  cairo_scale(cr, 52, 38);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  set_rgb(cr, ink, 0.45);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 56, 42);
  cairo_scale(cr, 52, 38);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, 80);
  cairo_pattern_add_color_stop_rgb(g, 0, brass_light.r, brass_light.g, brass_light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, brass_dark.r, brass_dark.g, brass_dark.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_translate(cr, 56, 42);
  cairo_scale(cr, 46, 33);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  set_rgb(cr, felt);
  cairo_fill(cr);
  // The four German suits round the middle.
  const double s = 19;
  paint_suit(cr, Suit::Acorns, 56 - s / 2, 13, s, s, 0.8, ivory);
  paint_suit(cr, Suit::Leaves, 22, 42 - s / 2, s, s, 0.8, ivory);
  paint_suit(cr, Suit::Bells, 90 - s, 42 - s / 2, s, s, 0.8, ivory);
  paint_suit(cr, Suit::GermanHearts, 56 - s / 2, 71 - s, s, s, 0.8, ivory);
  cairo_restore(cr);
  return c;
}

std::unique_ptr<Canvas> panel_band() {
  // Only its left column is sampled, top to bottom: brass above, baize below.
  auto c = std::make_unique<Canvas>(64, 256);
  cairo_t* cr = c->cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 256);
  cairo_pattern_add_color_stop_rgb(g, 0, brass_light.r, brass_light.g, brass_light.b);
  cairo_pattern_add_color_stop_rgb(g, 0.35, brass.r, brass.g, brass.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, brass_dark.r, brass_dark.g, brass_dark.b);
  cairo_pattern_add_color_stop_rgb(g, 1, felt_dark.r, felt_dark.g, felt_dark.b);
  cairo_rectangle(cr, 0, 0, 64, 256);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  return c;
}

std::unique_ptr<Canvas> reflection() {
  // Laid faintly over the table: the soft light of a lamp above it, dark elsewhere.
  auto c = std::make_unique<Canvas>(512, 512);
  cairo_t* cr = c->cr();
  set_rgb(cr, ink);
  cairo_paint(cr);
  const struct {
    double x, y, rx, ry, a;
  } lights[] = {{200, 170, 190, 120, 0.55}, {360, 330, 110, 70, 0.3}, {120, 400, 80, 50, 0.18}};
  for (const auto& l : lights) {
    cairo_save(cr);
    cairo_translate(cr, l.x, l.y);
    cairo_scale(cr, l.rx, l.ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.88, l.a);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.88, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
  return c;
}

std::unique_ptr<Canvas> loading_picture() {
  auto c = std::make_unique<Canvas>(1024, 768);
  baize(*c, 0.5);
  fan(c->cr(), 512, 430, 120);
  lettering(*c, "Schafkopf", 120, 512, 560, 700);
  return c;
}

std::unique_ptr<Canvas> loading_strip() {
  // A wooden rail with a brass inlay, along the bottom of the loading screen.
  auto c = std::make_unique<Canvas>(1024, 128);
  cairo_t* cr = c->cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 128);
  cairo_pattern_add_color_stop_rgb(g, 0, wood.r * 1.2, wood.g * 1.2, wood.b * 1.2);
  cairo_pattern_add_color_stop_rgb(g, 0.5, wood.r, wood.g, wood.b);
  cairo_pattern_add_color_stop_rgb(g, 1, wood_dark.r * 0.7, wood_dark.g * 0.7, wood_dark.b * 0.7);
  cairo_rectangle(cr, 0, 0, 1024, 128);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Grain of the wood: long faint streaks.
  uint32_t seed = 12345;
  for (int i = 0; i < 90; ++i) {
    seed = seed * 1103515245 + 12345;
    const double y = (seed >> 8) % 128;
    seed = seed * 1103515245 + 12345;
    const double a = 0.03 + ((seed >> 8) % 100) / 100.0 * 0.06;
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, 300, y + 3, 700, y - 3, 1024, y + 1);
    set_rgb(cr, wood_dark, a * 2);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  for (double y : {14.0, 114.0}) {
    cairo_rectangle(cr, 0, y, 1024, 3);
    set_rgb(cr, brass);
    cairo_fill(cr);
  }
  c->grain(0.02, 77);
  return c;
}

std::unique_ptr<Canvas> title_picture() {
  // Shown 320 x 300 units in the main menu: a fan of the four suits over the name.
  auto c = std::make_unique<Canvas>(512, 512);
  cairo_t* cr = c->cr();
  cairo_save(cr);
  cairo_scale(cr, 512 / 320.0, 512 / 300.0);
  fan(cr, 160, 205, 62);
  cairo_restore(cr);
  Canvas name(512, 512);
  lettering(name, "Schafkopf", 96, 256, 440, 470);
  cairo_save(cr);
  cairo_set_source_surface(cr, name.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  return c;
}

std::unique_ptr<Canvas> title_banner() {
  auto c = std::make_unique<Canvas>(1024, 256);
  lettering(*c, "Schafkopf", 150, 512, 180, 620);
  const Suit left[2] = {Suit::Acorns, Suit::Leaves}, right[2] = {Suit::GermanHearts, Suit::Bells};
  for (int i = 0; i < 2; ++i) {
    paint_suit(c->cr(), left[i], 40 + i * 70, 90, 56, 60, 2.5, ivory);
    paint_suit(c->cr(), right[i], 1024 - 96 - (1 - i) * 70, 90, 56, 60, 2.5, ivory);
  }
  return c;
}

std::unique_ptr<Canvas> detail_strip() {
  // Six level pictures, three per half: levels 1..3 in the upper half, 4..6 in the
  // lower; each shown about 110 x 15 units. Level k lights k - 1 of five rising bars.
  auto c = std::make_unique<Canvas>(1024, 128);
  cairo_t* cr = c->cr();
  for (int level = 1; level <= 6; ++level) {
    const int col = (level - 1) % 3, half = level <= 3 ? 0 : 1;
    cairo_save(cr);
    cairo_translate(cr, col * 1024 / 3.0, half * 64);
    cairo_scale(cr, (1024 / 3.0) / 220.0, 64 / 30.0);
    for (int bar = 0; bar < 5; ++bar) {
      const double bh = 6 + bar * 4.5, x = 22 + bar * 38;
      round_rect(cr, x, 27 - bh, 30, bh, 2.5);
      if (bar < level - 1) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 27 - bh, 0, 27);
        cairo_pattern_add_color_stop_rgb(g, 0, brass_light.r, brass_light.g, brass_light.b);
        cairo_pattern_add_color_stop_rgb(g, 1, brass.r, brass.g, brass.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        set_rgb(cr, brass_dark);
      } else {
        set_rgb(cr, ink, 0.55);
        cairo_fill_preserve(cr);
        set_rgb(cr, mix(brass, felt, 0.4));
      }
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  return c;
}

std::unique_ptr<Canvas> folder_mark() {
  auto c = std::make_unique<Canvas>(64, 64);
  cairo_t* cr = c->cr();
  set_rgb(cr, felt_dark);
  cairo_paint(cr);
  cairo_rectangle(cr, 4, 4, 56, 56);
  set_rgb(cr, brass);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return c;
}

}  // namespace artgen
