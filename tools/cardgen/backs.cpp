// The nine card backs: each a white-rimmed card with a panel of its own colour and
// pattern, so that a player tells them apart at a glance in the display options.
#include <cmath>
#include <string>

#include "tools/artgen/shapes.h"
#include "tools/cardgen/cardgen.h"

namespace cardgen {

using artgen::hex;
using artgen::mix;
using artgen::set_rgb;

namespace {

// Three colours carry a whole design. The ground fills the panel and is painted again by several
// patterns to clear room for a centrepiece, the ink draws the repeating pattern, mostly part
// transparent so that the ground shines through, and the accent marks highlights and the panel's
// frame.
struct BackLook {
  Rgb ground, ink, accent;
};

// The position in this table is the back number, and card_back picks the pattern by the same
// number, so an entry and its case there must move together.
const BackLook kLooks[9] = {
    {hex("#173a7a"), hex("#d8b45a"), hex("#f5efd9")},  // 0 blue, gold lattice
    {hex("#8f1d22"), hex("#f1d9b0"), hex("#e8c160")},  // 1 red, cross-hatch and rosette
    {hex("#155a35"), hex("#cfe8c8"), hex("#f2d37a")},  // 2 green, nested frames
    {hex("#1d2440"), hex("#8fb3ff"), hex("#f5efd9")},  // 3 night blue, stars
    {hex("#f2f4f8"), hex("#2f6fc0"), hex("#1d4f96")},  // 4 white and blue lozenges
    {hex("#111111"), hex("#d4a933"), hex("#f2d37a")},  // 5 black, golden sunburst
    {hex("#0f5f66"), hex("#b9ecee"), hex("#f5efd9")},  // 6 teal, waves
    {hex("#4b2462"), hex("#e3c8f2"), hex("#f2d37a")},  // 7 purple, chequers
    {hex("#8a4a12"), hex("#f4d8a8"), hex("#fff3d6")},  // 8 brown, rings
};

constexpr double kInset = 10;  // the white rim
// The panel in card units, which the patterns measure from. With a rim of 10 on every side it is
// 20 narrower and 20 shorter than the card.
constexpr double kPx = kInset, kPy = kInset, kPw = kCardW - 2 * kInset, kPh = kCardH - 2 * kInset;

void line_width(cairo_t* cr, double w) { cairo_set_line_width(cr, w); }

// Patterns may draw past the panel, because card_back clips to it first. Here the lines start a
// full panel height to the left and run on to the right, so that slanted lines entering through
// the sides are there too.
void lattice(cairo_t* cr, const BackLook& l) {
  set_rgb(cr, l.ink, 0.85);
  line_width(cr, 2);
  for (double t = -kPh; t < kPw + kPh; t += 18) {
    cairo_move_to(cr, kPx + t, kPy);
    cairo_line_to(cr, kPx + t + kPh * 0.6, kPy + kPh);
    cairo_move_to(cr, kPx + t, kPy);
    cairo_line_to(cr, kPx + t - kPh * 0.6, kPy + kPh);
  }
  cairo_stroke(cr);
  set_rgb(cr, l.accent);
  // The dots sit on crossings. 30 down, the line from t has moved right by 18 and the line from t
  // + 36 has moved left by 18, so both are at t + 18. Changing the spacing 18, the slope 0.6 or
  // the step 30 alone takes the dots off the crossings.
  for (double t = -kPh; t < kPw + kPh; t += 18)
    for (double y = 0; y < kPh; y += 30) {
      const double x = kPx + t + y * 0.6;
      if (x < kPx || x > kPx + kPw) continue;
      cairo_arc(cr, x, kPy + y, 2, 0, 2 * M_PI);
      cairo_fill(cr);
    }
}

// The twelve petals, 30 degrees apart, gather in one path before anything is painted, so the
// caller must leave no path behind. The scaling is undone before the stroke: cairo keeps the
// points already placed, while the line width stays 1.5 instead of growing by r.
void rosette(cairo_t* cr, double cx, double cy, double r, const BackLook& l) {
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_scale(cr, r, r);
    artgen::trace(cr, "M 0 0 C 0.25 -0.3 0.25 -0.75 0 -1 C -0.25 -0.75 -0.25 -0.3 0 0 Z");
    cairo_restore(cr);
  }
  set_rgb(cr, l.accent);
  cairo_fill_preserve(cr);
  set_rgb(cr, l.ground);
  line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
  set_rgb(cr, l.ground);
  cairo_fill(cr);
}

void hatch_and_rosette(cairo_t* cr, const BackLook& l) {
  set_rgb(cr, l.ink, 0.35);
  line_width(cr, 1.2);
  // These lines run at 45 degrees, moving sideways by as much as they fall. The one starting at
  // -kPh just reaches the lower left corner, so a later start would leave that corner bare.
  for (double t = -kPh; t < kPw + kPh; t += 7) {
    cairo_move_to(cr, kPx + t, kPy);
    cairo_line_to(cr, kPx + t + kPh, kPy + kPh);
    cairo_move_to(cr, kPx + t, kPy);
    cairo_line_to(cr, kPx + t - kPh, kPy + kPh);
  }
  cairo_stroke(cr);
  // The disc hides the hatching behind the rosette. Its radius of 52 against the petals' 44 leaves
  // a plain ring between the petal tips and the border.
  cairo_arc(cr, kCardW / 2, kCardH / 2, 52, 0, 2 * M_PI);
  set_rgb(cr, l.ground);
  cairo_fill_preserve(cr);
  set_rgb(cr, l.accent);
  line_width(cr, 3);
  cairo_stroke(cr);
  rosette(cr, kCardW / 2, kCardH / 2, 44, l);
}

void nested_frames(cairo_t* cr, const BackLook& l) {
  for (int i = 0; i < 9; ++i) {
    // The inset grows from 6 to 82, so the innermost frame is 164 units smaller than the panel in
    // both directions.
    const double d = 6 + i * 9.5;
    artgen::round_rect(cr, kPx + d, kPy + d, kPw - 2 * d, kPh - 2 * d, 10);
    set_rgb(cr, i % 2 ? l.accent : l.ink, i % 2 ? 0.9 : 0.6);
    line_width(cr, i % 2 ? 2.4 : 1.4);
    cairo_stroke(cr);
  }
  // Corner leaves.
  for (int c = 0; c < 4; ++c) {
    // The low bit of c chooses left or right and the next one top or bottom, so c = 2 is the lower
    // left corner.
    const double x = c % 2 ? kPx + kPw - 20 : kPx + 20, y = c / 2 ? kPy + kPh - 20 : kPy + 20;
    artgen::suit_path(cr, artgen::Suit::Leaves, x - 9, y - 10, 18, 20);
    set_rgb(cr, l.accent);
    cairo_fill(cr);
  }
}

// Only adds the path; the caller sets the colour and fills. Ten points alternate between the outer
// radius and 0.42 of it, beginning at the top because y runs downwards.
void star(cairo_t* cr, double cx, double cy, double r) {
  for (int k = 0; k < 10; ++k) {
    const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.42 : r;
    (k ? cairo_line_to : cairo_move_to)(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

void stars(cairo_t* cr, const BackLook& l) {
  int i = 0;
  for (double y = kPy + 14; y < kPy + kPh; y += 26, ++i)
    for (double x = kPx + (i % 2 ? 24 : 11); x < kPx + kPw; x += 26) {
      star(cr, x, y, i % 3 == 1 ? 7 : 5);
      set_rgb(cr, i % 3 == 1 ? l.accent : l.ink, 0.9);
      cairo_fill(cr);
    }
  cairo_arc(cr, kCardW / 2, kCardH / 2, 40, 0, 2 * M_PI);
  set_rgb(cr, l.ground);
  cairo_fill_preserve(cr);
  set_rgb(cr, l.ink);
  line_width(cr, 2.5);
  cairo_stroke(cr);
  // A crescent moon.
  cairo_new_sub_path(cr);
  cairo_arc(cr, kCardW / 2 - 4, kCardH / 2, 26, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kCardW / 2 + 8, kCardH / 2 - 6, 22, 0, 2 * M_PI);
  // Both circles run the same way, so the winding rule would fill them as one blob. Even-odd
  // leaves their overlap open, and the ground shows there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set_rgb(cr, l.accent);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void lozenges(cairo_t* cr, const BackLook& l) {
  const double w = 22, h = 30;
  // Rows of lozenges `step` apart, every other row shifted by half a lozenge when `shift`.
  const auto rows = [&](double step, bool shift, Rgb colour) {
    int row = 0;
    for (double y = kPy - h / 2; y < kPy + kPh + h; y += step, ++row)
      for (double x = kPx + (shift && row % 2 ? w / 2 : 0) - w; x < kPx + kPw + w; x += w) {
        cairo_move_to(cr, x, y - h / 2);
        cairo_line_to(cr, x + w / 2, y);
        cairo_line_to(cr, x, y + h / 2);
        cairo_line_to(cr, x - w / 2, y);
        cairo_close_path(cr);
      }
    set_rgb(cr, colour);
    cairo_fill(cr);
  };
  // All lozenges blue, then every other row white again.
  rows(h / 2, true, l.ink);
  rows(h, false, l.ground);
  artgen::round_rect(cr, kCardW / 2 - 34, kCardH / 2 - 24, 68, 48, 10);
  set_rgb(cr, l.ground);
  cairo_fill_preserve(cr);
  set_rgb(cr, l.accent);
  line_width(cr, 3);
  cairo_stroke(cr);
  artgen::suit_path(cr, artgen::Suit::Hearts, kCardW / 2 - 15, kCardH / 2 - 14, 30, 28);
  set_rgb(cr, hex("#c8262c"));
  cairo_fill(cr);
}

void sunburst(cairo_t* cr, const BackLook& l) {
  const double cx = kCardW / 2, cy = kCardH / 2;
  for (int k = 0; k < 48; ++k) {
    // Each ray fills half of its 7.5 degree step, so rays and gaps are equally wide.
    const double a0 = k * 2 * M_PI / 48, a1 = a0 + M_PI / 48;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 300 * std::cos(a0), cy + 300 * std::sin(a0));
    cairo_line_to(cr, cx + 300 * std::cos(a1), cy + 300 * std::sin(a1));
    cairo_close_path(cr);
  }
  set_rgb(cr, l.ink, 0.55);
  cairo_fill(cr);
  for (double r : {30.0, 48.0, 66.0}) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    set_rgb(cr, l.accent);
    line_width(cr, r == 30.0 ? 4 : 1.5);
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, cy, 26, 0, 2 * M_PI);
  set_rgb(cr, l.ground);
  cairo_fill(cr);
  star(cr, cx, cy, 20);
  set_rgb(cr, l.accent);
  cairo_fill(cr);
}

void waves(cairo_t* cr, const BackLook& l) {
  for (int i = 0; i < 30; ++i) {
    const double y0 = kPy + 4 + i * 9.5;
    cairo_move_to(cr, kPx, y0);
    // The sine makes two full waves across the panel, and each row is 0.5 radians ahead of the one
    // above, which moves the crests to the left row by row. The swing of 4 either way stays within
    // the row distance of 9.5.
    for (double x = 0; x <= kPw; x += 2) cairo_line_to(cr, kPx + x, y0 + 4 * std::sin(x / kPw * 4 * M_PI + i * 0.5));
    set_rgb(cr, i % 3 ? l.ink : l.accent, i % 3 ? 0.55 : 0.95);
    line_width(cr, i % 3 ? 1.5 : 2.5);
    cairo_stroke(cr);
  }
}

void chequers(cairo_t* cr, const BackLook& l) {
  const double s = 13;
  for (int j = 0; j * s < kPh; ++j)
    for (int i = 0; i * s < kPw; ++i)
      if ((i + j) % 2) cairo_rectangle(cr, kPx + i * s, kPy + j * s, s, s);
  set_rgb(cr, l.ink, 0.35);
  cairo_fill(cr);
  for (int k = 0; k < 2; ++k) {
    cairo_move_to(cr, kPx, k ? kPy + kPh : kPy);
    cairo_line_to(cr, kPx + kPw, k ? kPy : kPy + kPh);
  }
  set_rgb(cr, l.accent, 0.9);
  line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, kCardW / 2, kCardH / 2 - 44);
  cairo_line_to(cr, kCardW / 2 + 32, kCardH / 2);
  cairo_line_to(cr, kCardW / 2, kCardH / 2 + 44);
  cairo_line_to(cr, kCardW / 2 - 32, kCardH / 2);
  cairo_close_path(cr);
  set_rgb(cr, l.ground);
  cairo_fill_preserve(cr);
  set_rgb(cr, l.accent);
  line_width(cr, 3);
  cairo_stroke(cr);
}

void rings(cairo_t* cr, const BackLook& l) {
  const double r = 12;
  int row = 0;
  // Rows are 19.2 apart and the rings 24 across, so neighbouring rows interlock, while rings
  // within a row just touch.
  for (double y = kPy + 6; y < kPy + kPh + r; y += r * 1.6, ++row)
    for (double x = kPx + (row % 2 ? r : 0); x < kPx + kPw + r; x += 2 * r) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    }
  set_rgb(cr, l.ink, 0.6);
  line_width(cr, 1.8);
  cairo_stroke(cr);
  artgen::round_rect(cr, kCardW / 2 - 38, kCardH / 2 - 50, 76, 100, 38);
  set_rgb(cr, l.ground);
  cairo_fill_preserve(cr);
  set_rgb(cr, l.accent);
  line_width(cr, 3);
  cairo_stroke(cr);
  for (int k = 0; k < 4; ++k) {
    const artgen::Suit s[4] = {artgen::Suit::Clubs, artgen::Suit::Spades, artgen::Suit::Hearts, artgen::Suit::Diamonds};
    // The offsets centre a two by two grid of 22 unit boxes: across, they span -26 to -4 and 4 to
    // 26, and down, -28 to -6 and 6 to 28.
    const double x = kCardW / 2 + (k % 2 ? 4 : -26), y = kCardH / 2 + (k / 2 ? 6 : -28);
    artgen::suit_path(cr, s[k], x, y, 22, 22);
    set_rgb(cr, l.accent);
    cairo_fill(cr);
  }
}

}  // namespace

// Draws in card units scaled to the cell, so a cell of other proportions stretches the design. A
// number outside 0 to 8 throws before the table is read.
std::unique_ptr<Canvas> card_back(int k, int cellw, int cellh) {
  if (k < 0 || k > 8) throw std::logic_error("no back " + std::to_string(k));
  auto c = std::make_unique<Canvas>(cellw, cellh);
  cairo_t* cr = c->cr();
  cairo_scale(cr, cellw / kCardW, cellh / kCardH);
  const BackLook& l = kLooks[k];
  set_rgb(cr, hex("#fbfaf6"));
  cairo_paint(cr);
  artgen::round_rect(cr, 1.6, 1.6, kCardW - 3.2, kCardH - 3.2, kCardRadius - 1.5);
  set_rgb(cr, hex("#7d776c"));
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  artgen::round_rect(cr, kPx, kPy, kPw, kPh, 7);
  set_rgb(cr, l.ground);
  cairo_fill_preserve(cr);
  // The panel path is still there after the fill and becomes the clip. The restore after the
  // pattern lifts the clip, and the frame then goes over the pattern's edges.
  cairo_save(cr);
  cairo_clip(cr);
  switch (k) {
    case 0: lattice(cr, l); break;
    case 1: hatch_and_rosette(cr, l); break;
    case 2: nested_frames(cr, l); break;
    case 3: stars(cr, l); break;
    case 4: lozenges(cr, l); break;
    case 5: sunburst(cr, l); break;
    case 6: waves(cr, l); break;
    case 7: chequers(cr, l); break;
    case 8: rings(cr, l); break;
  }
  cairo_restore(cr);
  // The panel's own frame.
  artgen::round_rect(cr, kPx + 3, kPy + 3, kPw - 6, kPh - 6, 5);
  set_rgb(cr, l.accent);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return c;
}

std::unique_ptr<Canvas> back_reflection(const Canvas& back) {
  auto c = std::make_unique<Canvas>(back.width(), back.height());
  cairo_t* cr = c->cr();
  set_rgb(cr, hex("#000000"));
  cairo_paint(cr);
  // Mirrored top to bottom, fading towards the far end, softened.
  cairo_save(cr);
  cairo_translate(cr, 0, back.height());
  cairo_scale(cr, 1, -1);
  cairo_set_source_surface(cr, back.surface(), 0, 0);
  // The gradient is laid in the flipped space too, where 0 is the bottom of the result. So the
  // back's lower edge appears at the top with 0.7 of its strength, and its upper edge at the
  // bottom with 0.25, over black.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, back.height());
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.25);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.7);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_restore(cr);
  c->blur(1, 2);
  return c;
}

}  // namespace cardgen
