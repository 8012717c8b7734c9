// Chips and coins, the badges and panel pictures of the table, the makers' logos and the
// picture strips of the display options.
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/artgen/art.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/shapes.h"
#include "tools/cardgen/cardgen.h"

namespace cardgen {

using artgen::hex;
using artgen::mix;
using artgen::set_rgb;

namespace {

const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string kSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
constexpr double kTurn = 2 * M_PI;
constexpr int kChip = 128;  // side of one chip face

// Text centred on (cx, baseline) at `size`, shrunk to `maxw`.
void centred(cairo_t* cr, const std::string& face, const std::string& text, double cx, double baseline, double size,
             double maxw) {
  // The scratch canvas takes the outline made for measuring, so `cr` receives only the final text.
  // The returned value serves as the text's width at `size`.
  Canvas probe(4, 4);
  const double w = artgen::text_path(probe.cr(), face, text, size, 0, 0);
  // Width is taken to grow in step with size: a text 200 wide with a `maxw` of 100 goes from size
  // 40 to 20 and starts at cx - 50. Text that already fits keeps its size, and an empty text of
  // width 0 never reaches the division.
  if (w > maxw) size *= maxw / w;
  const double ww = std::min(w, maxw);
  artgen::text_path(cr, face, text, size, cx - ww / 2, baseline);
}

// The rim is stroked first and the fill laid over its inner half, so about `rimw` / 2 shows
// outside the letters. The path is cleared at the start because stroke and fill take everything in
// it.
void outlined_text(cairo_t* cr, const std::string& face, const std::string& text, double cx, double baseline,
                   double size, double maxw, Rgb fill, Rgb rim, double rimw) {
  cairo_new_path(cr);
  centred(cr, face, text, cx, baseline, size, maxw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, rimw);
  set_rgb(cr, rim);
  cairo_stroke_preserve(cr);
  set_rgb(cr, fill);
  cairo_fill(cr);
}

// --- chips ------------------------------------------------------------------------------

void chip(cairo_t* cr, double cx, double cy, Rgb body, Rgb spots, bool reverse) {
  // 128 * 0.48 gives a radius of 61.44, which leaves about 2.5 pixels between the chip and the
  // side of its square.
  const double r = kChip * 0.48;
  cairo_arc(cr, cx, cy, r, 0, kTurn);
  set_rgb(cr, body);
  cairo_fill(cr);
  // Edge spots.
  for (int k = 0; k < 8; ++k) {
    // Cairo transforms points as they enter the path, and save/restore does not touch the path.
    // Each spot therefore keeps its turn of k * 45 degrees after the restore, and one fill paints
    // all eight.
    const double a = k * kTurn / 8;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    // A spot reaches from 0.72 r to the rim. Its outer corners lie at about 1.007 r, a hair past
    // the circle but still inside the 128 pixel square.
    cairo_rectangle(cr, r * 0.72, -r * 0.12, r * 0.28, r * 0.24);
    cairo_restore(cr);
  }
  set_rgb(cr, spots);
  cairo_fill(cr);
  // Inner ring and inlay.
  cairo_arc(cr, cx, cy, r * 0.64, 0, kTurn);
  set_rgb(cr, mix(spots, body, 0.2));
  cairo_set_line_width(cr, r * 0.05);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.54, 0, kTurn);
  set_rgb(cr, mix(body, hex("#ffffff"), 0.75));
  cairo_fill(cr);
  if (reverse) {
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
      // Ten points 36 degrees apart, alternating between radius 0.4 r and 0.17 r, make a
      // five-pointed star. The start at -90 degrees puts its first tip at the top, since y grows
      // downwards.
      const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.17 : r * 0.4;
      (k ? cairo_line_to : cairo_move_to)(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
  } else {
    cairo_arc(cr, cx, cy, r * 0.3, 0, kTurn);
  }
  // Star or disc, whichever path was built above, is filled here in the chip's own colour.
  set_rgb(cr, body);
  cairo_fill(cr);
}

void coin(cairo_t* cr, double cx, double cy, Rgb outer, Rgb inner) {
  const double r = kChip * 0.48;
  cairo_arc(cr, cx, cy, r, 0, kTurn);
  // The gradient runs from the top left corner to the bottom right one, so the metal looks lit
  // from the upper left.
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  // Brightening by 1.3 can pass full intensity: #d8d8d8 is about 0.85 a channel and would reach
  // 1.10, hence the cap at 1.0.
  cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, outer.r * 1.3), std::min(1.0, outer.g * 1.3), std::min(1.0, outer.b * 1.3));
  cairo_pattern_add_color_stop_rgb(g, 1, outer.r * 0.6, outer.g * 0.6, outer.b * 0.6);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this gives up only ours.
  cairo_pattern_destroy(g);
  cairo_arc(cr, cx, cy, r * 0.7, 0, kTurn);
  set_rgb(cr, inner);
  cairo_fill(cr);
  // Twelve stars round the rim and the euro sign.
  for (int k = 0; k < 12; ++k) {
    const double a = k * kTurn / 12;
    cairo_arc(cr, cx + r * 0.85 * std::cos(a), cy + r * 0.85 * std::sin(a), r * 0.05, 0, kTurn);
  }
  set_rgb(cr, mix(outer, hex("#ffffff"), 0.5));
  cairo_fill(cr);
  cairo_new_path(cr);
  // The single byte 0x80 is the euro sign in cp1252; the UTF-8 form would be three bytes. The
  // baseline lies below the centre so that the glyph itself sits near the middle.
  centred(cr, kSerif, "\x80", cx, cy + r * 0.28, r * 0.8, r);
  set_rgb(cr, mix(inner, hex("#000000"), 0.45));
  cairo_fill(cr);
}

}  // namespace

// Returns one row of five square faces, 640 by 128 pixels. The column is the index into the colour
// tables, so reordering a table moves the faces in the picture. The dark ground stays visible in
// the corners round each disc.
std::unique_ptr<Canvas> chip_faces(ChipSet set) {
  auto c = std::make_unique<Canvas>(5 * kChip, kChip);
  cairo_t* cr = c->cr();
  set_rgb(cr, hex("#202020"));
  cairo_paint(cr);
  static const char* bodies[5] = {"#f2efe6", "#c8202c", "#1f4fa8", "#1f8a3c", "#222226"};
  static const char* spots[5] = {"#1f4fa8", "#f2efe6", "#f2efe6", "#f2efe6", "#e0b53a"};
  // Only the marker set reads these; its spots are white throughout and its centre is the star.
  static const char* markers[5] = {"#f2c12e", "#e0e0e0", "#c8202c", "#1f8a3c", "#1f4fa8"};
  for (int r = 0; r < 5; ++r) {
    // Centre of column r: column 2 gives cx = 320 and cy = 64.
    const double cx = r * kChip + kChip / 2.0, cy = kChip / 2.0;
    switch (set) {
      case ChipSet::Standard:
      case ChipSet::StandardReverse:
        // The two sides share body and spot colours and differ only in the centre, a star on the
        // reverse and a disc otherwise.
        chip(cr, cx, cy, hex(bodies[r]), hex(spots[r]), set == ChipSet::StandardReverse);
        break;
      case ChipSet::Cent: {
        // Outer and inner colours are read as pairs by column. Column 0 has one metal for both,
        // while columns 3 and 4 are the same two metals swapped.
        static const char* outer[5] = {"#b87333", "#c9a13b", "#c9a13b", "#d8d8d8", "#c9a13b"};
        static const char* inner[5] = {"#b87333", "#c9a13b", "#d9b44a", "#c9a13b", "#d8d8d8"};
        coin(cr, cx, cy, hex(outer[r]), hex(inner[r]));
        break;
      }
      case ChipSet::Marker:
        chip(cr, cx, cy, hex(markers[r]), hex("#ffffff"), true);
        break;
    }
  }
  return c;
}

// The strip's patterns divide its width of 256 evenly, so its right end meets its left end without
// a break when it is wrapped round a chip.
std::unique_ptr<Canvas> chip_edge(ChipSet set) {
  auto c = std::make_unique<Canvas>(256, 32);
  cairo_t* cr = c->cr();
  if (set == ChipSet::Cent) {
    // Reeded metal.
    set_rgb(cr, hex("#c9a13b"));
    cairo_paint(cr);
    // A groove 2 wide every 4 pixels makes 64 of them; all go into one path and are filled
    // together.
    for (int x = 0; x < 256; x += 4) {
      cairo_rectangle(cr, x, 0, 2, 32);
    }
    set_rgb(cr, hex("#8a6a20"));
    cairo_fill(cr);
    return c;
  }
  // Light edge with stripes; the chip colour comes from the drawing's colour.
  set_rgb(cr, set == ChipSet::Marker ? hex("#e8e8e8") : hex("#d8d8d8"));
  cairo_paint(cr);
  // Eight white stripes 16 wide, at x = 8, 40 and so on to 232. The 8 pixels left at each end join
  // to a gap of 16 like the others, and the count matches the eight spots of a chip's face.
  for (int k = 0; k < 8; ++k) cairo_rectangle(cr, k * 32 + 8, 0, 16, 32);
  set_rgb(cr, hex("#ffffff"));
  cairo_fill(cr);
  return c;
}

namespace {

// --- badges -----------------------------------------------------------------------------

// Draws a mark on a blank medallion of the given tint.
template <typename F>
std::unique_ptr<Canvas> badge(Rgb tint, F mark) {
  auto c = artgen::badge_letters(tint, "");
  // `mark` may be anything callable with a `cairo_t*`: a plain function such as `fox`, or a lambda
  // that supplies further arguments. It draws over the finished medallion, in coordinates centred
  // near x = 64.
  mark(c->cr());
  return c;
}

const Rgb kIvory = hex("#f5efd9");
const Rgb kInk = hex("#07130c");

void fox(cairo_t* cr) {
  artgen::trace(cr, "M 36 40 L 50 54 L 78 54 L 92 40 L 90 66 C 86 84 74 96 64 100 C 54 96 42 84 38 66 Z");
  set_rgb(cr, hex("#e07a1f"));
  // The path is kept so that the ink outline follows the same edge. The stroke comes after the
  // fill here, so its full width shows.
  cairo_fill_preserve(cr);
  set_rgb(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  artgen::trace(cr, "M 44 70 C 52 74 58 84 64 100 C 70 84 76 74 84 70 C 78 84 72 92 64 100 C 56 92 50 84 44 70 Z");
  set_rgb(cr, kIvory);
  cairo_fill(cr);
  set_rgb(cr, kInk);
  for (double x : {54.0, 74.0}) {
    cairo_arc(cr, x, 66, 3.5, 0, kTurn);
    cairo_fill(cr);
  }
  cairo_arc(cr, 64, 96, 4, 0, kTurn);
  cairo_fill(cr);
}

void rings(cairo_t* cr) {
  for (double x : {52.0, 76.0}) {
    // Each ring is stroked before the next begins, as a second arc in the same path would be
    // joined to the first by a visible line. The right ring lies over the left where they overlap.
    cairo_arc(cr, x, 66, 17, 0, kTurn);
    set_rgb(cr, kInk);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    set_rgb(cr, hex("#f2c12e"));
    // Gold 6 wide over ink 10 wide leaves an ink edge of 2 on both sides of the band.
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
}

void pig(cairo_t* cr) {
  cairo_arc(cr, 64, 68, 30, 0, kTurn);
  set_rgb(cr, hex("#f4a7b9"));
  cairo_fill_preserve(cr);
  set_rgb(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // `s` mirrors the ear about x = 64: its inner corner is at x = 50 for -1 and at 78 for 1.
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 64 + s * 14, 42);
    cairo_line_to(cr, 64 + s * 28, 30);
    cairo_line_to(cr, 64 + s * 28, 52);
    cairo_close_path(cr);
    set_rgb(cr, hex("#e98aa2"));
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 64, 76);
  // The scale turns a unit circle into the 26 by 18 snout. It is undone before the stroke, which
  // would otherwise be stretched along with the shape.
  cairo_scale(cr, 13, 9);
  cairo_arc(cr, 0, 0, 1, 0, kTurn);
  cairo_restore(cr);
  set_rgb(cr, hex("#e98aa2"));
  cairo_fill_preserve(cr);
  set_rgb(cr, kInk);
  cairo_stroke(cr);
  for (double x : {59.0, 69.0}) {
    cairo_arc(cr, x, 76, 2.6, 0, kTurn);
    cairo_fill(cr);
  }
  for (double x : {53.0, 75.0}) {
    cairo_arc(cr, x, 60, 3, 0, kTurn);
    cairo_fill(cr);
  }
}

void cross(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 40, 40);
  cairo_line_to(cr, 88, 88);
  cairo_move_to(cr, 88, 40);
  cairo_line_to(cr, 40, 88);
  // Both bars are stroked in one call, so this slightly transparent ink does not darken where they
  // cross. The red then goes over both, and no ink line cuts through the middle.
  set_rgb(cr, kInk, 0.9);
  cairo_set_line_width(cr, 13);
  cairo_stroke_preserve(cr);
  set_rgb(cr, hex("#e0302a"));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

// A small card with a rank and a suit sign on the medallion.
void little_card(cairo_t* cr, const std::string& rank, int suit) {
  artgen::round_rect(cr, 42, 30, 44, 68, 6);
  set_rgb(cr, hex("#ffffff"));
  cairo_fill_preserve(cr);
  set_rgb(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The rank may take 38 of the card's 44 units of width, which keeps a two-character rank such as
  // "10" off the border.
  centred(cr, kSans, rank, 64, 62, 28, 38);
  // Suit 3 is the red one of the two suits used here; the 10 of `f_dullefang.jpg` has it.
  set_rgb(cr, suit == 3 ? hex("#d3162a") : hex("#141414"));
  cairo_fill(cr);
  paint_pip(cr, Style::French, suit, 52, 66, 24, 24);
}

void pause_bars(cairo_t* cr) {
  for (double x : {46.0, 70.0}) artgen::round_rect(cr, x, 38, 13, 52, 4);
  set_rgb(cr, kIvory);
  cairo_fill_preserve(cr);
  set_rgb(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void draw_card(cairo_t* cr) {
  for (int k = 0; k < 2; ++k) {
    // The blue card is drawn first and the ivory one 10 to the right and 6 lower, so the ivory
    // card lies in front.
    artgen::round_rect(cr, 38 + 10 * k, 34 + 6 * k, 36, 54, 5);
    set_rgb(cr, k ? kIvory : hex("#1d4f8c"));
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The arrow comes last because its shaft starts at x = 78, on top of the front card that ends at
  // 84. Its outline uses the line width left by the loop.
  artgen::trace(cr, "M 78 58 L 94 58 L 94 50 L 106 66 L 94 82 L 94 74 L 78 74 Z");
  set_rgb(cr, hex("#f2c12e"));
  cairo_fill_preserve(cr);
  set_rgb(cr, kInk);
  cairo_stroke(cr);
}

// A circle of play with its arrow head: round the clock or against it (Mau Mau's direction).
void turning_arrow(cairo_t* cr, bool clockwise) {
  const double cx = 64, cy = 66, r = 28, gap = 0.9;
  // The circle is left open by 0.9 radians, about 52 degrees, centred on the top. The arc is the
  // same for both directions; only the place and heading of the arrow head differ.
  const double from = -M_PI / 2 + gap / 2, to = from + kTurn - gap;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, from, to);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 11);
  set_rgb(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  set_rgb(cr, kIvory);
  cairo_stroke(cr);
  // The head sits at the end the play runs to.
  const double a = clockwise ? to : from, dir = clockwise ? 1.0 : -1.0;
  const double hx = cx + r * std::cos(a), hy = cy + r * std::sin(a);
  // The derivative of (cos a, sin a) is the tangent towards growing angles, which is clockwise on
  // the screen because y points down; `dir` turns it round for the other way.
  const double tx = -std::sin(a) * dir, ty = std::cos(a) * dir;  // along the circle
  const double nx = std::cos(a), ny = std::sin(a);                // away from the centre
  // The tip lies 16 along the tangent and the base is 26 wide across the ring. For clockwise play
  // the head sits at about (52, 41) and its tip at (66, 34), pointing into the gap.
  cairo_move_to(cr, hx + tx * 16, hy + ty * 16);
  cairo_line_to(cr, hx + nx * 13, hy + ny * 13);
  cairo_line_to(cr, hx - nx * 13, hy - ny * 13);
  cairo_close_path(cr);
  set_rgb(cr, hex("#f2c12e"));
  cairo_fill_preserve(cr);
  set_rgb(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Two chevrons pointing on to the next seat (a pass).
void pass_chevrons(cairo_t* cr) {
  // The chevrons' bounding boxes overlap, but at any height their bands, each 10 wide, stay 16
  // apart. They can therefore share one path, one fill and one outline.
  for (const double x : {40.0, 66.0}) {
    cairo_move_to(cr, x, 40);
    cairo_line_to(cr, x + 26, 66);
    cairo_line_to(cr, x, 92);
    cairo_line_to(cr, x + 10, 92);
    cairo_line_to(cr, x + 36, 66);
    cairo_line_to(cr, x + 10, 40);
    cairo_close_path(cr);
  }
  set_rgb(cr, kIvory);
  cairo_fill_preserve(cr);
  set_rgb(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A knuckle rapping the table: three knocks' arcs over a bar.
void knock_rings(cairo_t* cr) {
  artgen::round_rect(cr, 34, 84, 60, 12, 4);
  set_rgb(cr, hex("#8a5a2b"));
  cairo_fill_preserve(cr);
  set_rgb(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, 64, 64, 13, 0, kTurn);
  set_rgb(cr, kIvory);
  cairo_fill_preserve(cr);
  set_rgb(cr, kInk);
  cairo_stroke(cr);
  for (const double r : {22.0, 32.0}) {
    cairo_new_path(cr);
    // The angles run from 207 to 333 degrees, the upper side of the circle with y pointing down.
    // The arcs peak at y = 58 and y = 48.
    cairo_arc(cr, 64, 80, r, M_PI * 1.15, M_PI * 1.85);
    set_rgb(cr, hex("#f2c12e"));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
}

// A tall panel button picture (the chip column of the table panel) with a stack of chips.
std::unique_ptr<Canvas> chip_column(Rgb top, Rgb body) {
  auto c = std::make_unique<Canvas>(64, 192);
  cairo_t* cr = c->cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 64, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.05, 0.2, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.12, 0.36, 0.22);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.2, 0.12);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Drawn from the lowest chip (y = 150) to the highest (y = 40). A chip's body reaches down to y
  // + 19 while the next top begins at y + 13, so the order lets each chip cover the back of the
  // one below.
  for (int k = 5; k >= 0; --k) {
    const double y = 40 + k * 22;
    cairo_save(cr);
    cairo_translate(cr, 32, y);
    cairo_scale(cr, 26, 9);
    cairo_arc(cr, 0, 0, 1, 0, kTurn);
    cairo_restore(cr);
    // The rectangle joins the top ellipse in the path. Both run the same way round, so the default
    // winding rule fills them as one shape.
    cairo_rectangle(cr, 6, y, 52, 10);
    set_rgb(cr, body);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 32, y + 10);
    cairo_scale(cr, 26, 9);
    // Half a turn from 0 to pi is the lower half of the ellipse, the rounded bottom of the chip's
    // side.
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 32, y);
    cairo_scale(cr, 26, 9);
    cairo_arc(cr, 0, 0, 1, 0, kTurn);
    cairo_restore(cr);
    set_rgb(cr, top);
    cairo_fill_preserve(cr);
    set_rgb(cr, kIvory);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  return c;
}

std::unique_ptr<Canvas> wordmark(int w, int h, const std::string& text, const std::string& sub, Rgb ground) {
  auto c = std::make_unique<Canvas>(w, h);
  cairo_t* cr = c->cr();
  set_rgb(cr, ground);
  cairo_paint(cr);
  artgen::round_rect(cr, 4, 4, w - 8, h - 8, h * 0.12);
  set_rgb(cr, hex("#c7a24a"));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A small fan of three cards at the left.
  const double s = h / 124.0;
  for (int k = 0; k < 3; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 34 * s + 12, h * 0.62);
    // The cards turn by -0.3, 0 and 0.3 radians about a point below them, since each is drawn
    // wholly above the origin. That spreads them as if held in a hand.
    cairo_rotate(cr, (k - 1) * 0.3);
    artgen::round_rect(cr, -14 * s, -50 * s, 28 * s, 44 * s, 4 * s);
    set_rgb(cr, hex("#ffffff"));
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // From left to right the suits are 1, 3 and 4. The pip is painted before the restore so that
    // it tilts with its card.
    paint_pip(cr, Style::French, k == 1 ? 3 : (k ? 4 : 1), -9 * s, -40 * s, 18 * s, 18 * s);
    cairo_restore(cr);
  }
  // The text gets what the fan leaves: at 260 by 124 it starts at 80, has 168 of room and is
  // centred on 164.
  const double left = 70 * s + 10, room = w - left - 12;
  // Without a second line the baseline sits at 0.66 of the height; with one it rises to 0.58 to
  // make way for the line at 0.84.
  outlined_text(cr, kSerif, text, left + room / 2, sub.empty() ? h * 0.66 : h * 0.58, h * 0.42, room,
                hex("#fff3c4"), hex("#2a1804"), 3 * s);
  if (!sub.empty()) {
    cairo_new_path(cr);
    centred(cr, kSans, sub, left + room / 2, h * 0.84, h * 0.16, room);
    set_rgb(cr, hex("#e9e2cc"));
    cairo_fill(cr);
  }
  return c;
}

}  // namespace

// Builds the whole set anew on each call and hands the canvases over to the caller, each with its
// file name.
std::vector<SymbolPicture> symbol_pictures() {
  std::vector<SymbolPicture> out;
  // Despite its name the helper encodes nothing: it stores name and canvas, and the .bmp entries
  // below go through it too.
  const auto put_jpeg = [&](const std::string& name, std::unique_ptr<Canvas> c) { out.push_back({name, std::move(c)}); };
  using artgen::badge_letters;
  put_jpeg("aussetz.jpg", badge(hex("#5a6472"), pause_bars));
  put_jpeg("ziehen.jpg", badge(hex("#2a7f8a"), draw_card));
  put_jpeg("r1.jpg", chip_column(hex("#c8202c"), hex("#8a1620")));
  put_jpeg("r2.jpg", chip_column(hex("#1f4fa8"), hex("#163a7a")));
  put_jpeg("f110.jpg", badge_letters(hex("#b8860b"), "S"));
  // The direction of play, and a knock and a pass at the table.
  put_jpeg("f_richtung1.jpg", badge(hex("#2f6f4f"), [](cairo_t* cr) { turning_arrow(cr, true); }));
  put_jpeg("f_richtung2.jpg", badge(hex("#6f2f4f"), [](cairo_t* cr) { turning_arrow(cr, false); }));
  put_jpeg("f_klopft.jpg", badge(hex("#a3262a"), knock_rings));
  put_jpeg("f_schiebt.jpg", badge(hex("#3a4f7a"), pass_chevrons));
  // Doppelkopf announcements and special tricks.
  put_jpeg("f_fox.jpg", badge(hex("#3f6b3a"), fox));
  put_jpeg("f_karl.jpg", badge(hex("#3a4f7a"), [](cairo_t* cr) { little_card(cr, "B", 1); }));
  put_jpeg("f_karlx.jpg", badge(hex("#3a4f7a"), [](cairo_t* cr) {
             // The card must come first, as the cross is meant to strike it out.
             little_card(cr, "B", 1);
             cross(cr);
           }));
  put_jpeg("f_dullefang.jpg", badge(hex("#7a3a4f"), [](cairo_t* cr) {
             little_card(cr, "10", 3);
             cross(cr);
           }));
  put_jpeg("f_dk.jpg", badge_letters(hex("#1f6f8b"), "40"));
  put_jpeg("f_sau.jpg", badge(hex("#8a5a2b"), pig));
  put_jpeg("f_hochzeit.jpg", badge(hex("#b0305f"), rings));
  // Solo kinds and Schafkopf contracts.
  put_jpeg("f_d.jpg", badge_letters(hex("#8f3f8f"), "D"));
  put_jpeg("f_f.jpg", badge_letters(hex("#6b6b3a"), "F"));
  put_jpeg("f_bd.jpg", badge_letters(hex("#5a3f8f"), "BD"));
  put_jpeg("f_u.jpg", badge_letters(hex("#2f6f4f"), "U"));
  put_jpeg("f_o.jpg", badge_letters(hex("#8f5a1f"), "O"));
  put_jpeg("f_uo.jpg", badge_letters(hex("#5a6f2f"), "UO"));
  put_jpeg("f_tout.jpg", badge_letters(hex("#b0202a"), "Tout"));
  // The six status pictures of the doubling and announcement marks: 0 Re, 1 Kontra, then
  // the further announcements "keine 90", "keine 60", "keine 30" and "schwarz".
  const char* const levels[6] = {"Re", "Kontra", "k90", "k60", "k30", "schw"};
  const Rgb level_tints[6] = {hex("#1f4f9c"), hex("#a3262a"), hex("#6a3f8f"), hex("#7a4a8f"), hex("#8a3f6f"),
                              hex("#2b2b2b")};
  // Names run from `f_u0.jpg` to `f_u5.jpg`, with k indexing both tables above, so captions and
  // tints must stay in the same order. `f_u.jpg` and `f_uo.jpg` are separate pictures.
  for (int k = 0; k <= 5; ++k) put_jpeg("f_u" + std::to_string(k) + ".jpg", badge_letters(level_tints[k], levels[k]));
  // The makers' logos of the credits.
  put_jpeg("logo1.jpg", wordmark(260, 124, "Rovi", "Kartenspiele", hex("#0b2f1c")));
  put_jpeg("logo2.jpg", wordmark(170, 104, "Schafkopf", "", hex("#3a1d0f")));
  put_jpeg("logo3.bmp", wordmark(200, 90, "Rovi", "", hex("#07130c")));
  // The picture strips of the display options.
  put_jpeg("hl_tische.bmp", table_strip());
  put_jpeg("hl_raeume.bmp", room_strip());
  put_jpeg("hl_karten.bmp", back_strip());
  return out;
}

}  // namespace cardgen
