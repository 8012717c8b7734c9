// The status badges of the in-game panel: round medallions on a dark felt square, each
// with its letter or mark in the colour of its meaning.
#include <cmath>
#include <string>

#include "tools/artgen/art.h"
#include "tools/artgen/fonts.h"

namespace artgen {
namespace {

using namespace palette;

const std::string kBadgeFace = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
constexpr int kSide = 128;
constexpr double kTurn = 6.283185307179586;  // a full circle in radians

void stop(cairo_pattern_t* p, double at, Rgb c) { cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b); }

// A disc of the given radius in the middle, filled with the pattern (which it lets go of).
void disc(cairo_t* cr, double radius, cairo_pattern_t* p) {
  cairo_arc(cr, kSide / 2.0, kSide / 2.0, radius, 0, kTurn);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The square behind the medallion, the medallion's rim and its face in `tint`.
std::unique_ptr<Canvas> medallion(Rgb tint) {
  auto c = std::make_unique<Canvas>(kSide, kSide);
  cairo_t* cr = c->cr();
  const double m = kSide / 2.0;
  set_rgb(cr, felt_dark);
  cairo_paint(cr);

  // A soft shadow under the disc.
  Canvas shadow(kSide, kSide);
  cairo_arc(shadow.cr(), m + 3, m + 4, m * 0.86, 0, kTurn);
  set_rgb(shadow.cr(), ink, 0.85);
  cairo_fill(shadow.cr());
  shadow.blur(4, 3);
  cairo_set_source_surface(cr, shadow.surface(), 0, 0);
  cairo_paint(cr);

  // Brass rim, lit from the top left.
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, kSide, kSide);
  stop(rim, 0, brass_light);
  stop(rim, 0.55, brass);
  stop(rim, 1, brass_dark);
  disc(cr, m * 0.86, rim);

  // The face: the tint, brighter towards the light.
  cairo_pattern_t* face = cairo_pattern_create_radial(m * 0.7, m * 0.6, 0, m, m, m * 0.76);
  stop(face, 0, mix(tint, ivory, 0.35));
  stop(face, 1, mix(tint, ink, 0.35));
  disc(cr, m * 0.74, face);
  c->grain(0.02, 0xbad9e);
  return c;
}

// The letters centred on the medallion in ivory with a dark rim, made smaller to fit.
void letters(Canvas& c, const std::string& text) {
  double size = kSide * 0.52;
  Canvas measure(8, 8);
  double width = text_path(measure.cr(), kBadgeFace, text, size, 0, 0);
  cairo_new_path(measure.cr());
  const double room = kSide * 0.62;
  if (width > room) {
    size *= room / width;
    width = room;
  }
  cairo_t* cr = c.cr();
  const double baseline = kSide / 2.0 + size * 0.36;
  text_path(cr, kBadgeFace, text, size, (kSide - width) / 2, baseline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, size * 0.08);
  set_rgb(cr, ink, 0.9);
  cairo_stroke_preserve(cr);
  set_rgb(cr, ivory);
  cairo_fill(cr);
}

}  // namespace

std::unique_ptr<Canvas> badge_letters(Rgb tint, const std::string& text) {
  auto c = medallion(tint);
  letters(*c, text);
  return c;
}

std::unique_ptr<Canvas> badge_neutral() {
  auto c = medallion(hex("#8c8472"));
  cairo_t* cr = c->cr();
  const double m = kSide / 2.0;
  // A small brass boss in the middle: in the game, with no party known.
  cairo_arc(cr, m, m, kSide * 0.1, 0, kTurn);
  set_rgb(cr, brass_light);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  set_rgb(cr, brass_dark);
  cairo_stroke(cr);
  return c;
}

std::unique_ptr<Canvas> badge_turn() {
  auto c = medallion(hex("#d98c1f"));
  cairo_t* cr = c->cr();
  const double m = kSide / 2.0;
  // An arrow pointing ahead: this seat chooses now.
  cairo_move_to(cr, m - kSide * 0.2, m - kSide * 0.09);
  cairo_line_to(cr, m + kSide * 0.02, m - kSide * 0.09);
  cairo_line_to(cr, m + kSide * 0.02, m - kSide * 0.2);
  cairo_line_to(cr, m + kSide * 0.25, m);
  cairo_line_to(cr, m + kSide * 0.02, m + kSide * 0.2);
  cairo_line_to(cr, m + kSide * 0.02, m + kSide * 0.09);
  cairo_line_to(cr, m - kSide * 0.2, m + kSide * 0.09);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 4);
  set_rgb(cr, ink, 0.9);
  cairo_stroke_preserve(cr);
  set_rgb(cr, ivory);
  cairo_fill(cr);
  return c;
}

}  // namespace artgen
