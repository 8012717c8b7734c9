/*
 * Draws playing-card suits and small interface symbols as vector shapes with cairo. Outlines are
 * described in a unit box, 0 to 1 with y downwards, partly as path text that a small parser turns
 * into cairo calls, and in_box places them in the rectangle the caller asked for. Painting then
 * runs in the caller's own units: a path is built, a colour and line width are set, and a stroke
 * or fill uses the path up. The cairo context is the shared state, so a path left over from one
 * step would be painted by the next, and colours and line settings stay changed after a call.
 */
#include "tools/artgen/shapes.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace artgen {

// Follows a path written like SVG path data with absolute commands only: "M x y", "L x y",
// "C x1 y1 x2 y2 x y" and "Z", everything separated by spaces.
void trace(cairo_t* cr, std::string_view path) {
  // The cursor p is shared with the number reader below, so each command letter takes exactly its
  // own numbers and leaves p behind them. The path is appended as it is read: when bad text
  // throws, the commands before it are already on the context.
  const char* p = path.data();
  const char* const end = p + path.size();
  auto number = [&] {
    while (p < end && *p == ' ') ++p;
    // std::from_chars does not skip leading blanks, hence the loop before it. It also fails when
    // the text ends early, so "L 0.5" throws instead of drawing to a made-up point.
    double v = 0;
    const auto r = std::from_chars(p, end, v);
    if (r.ec != std::errc()) throw std::logic_error("bad path: " + std::string(path));
    p = r.ptr;
    return v;
  };
  double v[6];
  while (p < end) {
    const char op = *p++;
    // Every segment needs its own letter. In "L 0.4 0.8 0.86 0.2" the third number would be read
    // as a command and throw, as would a tab or line break between commands.
    switch (op) {
      case ' ': break;
      case 'M':
      case 'L':
        // The comma operator fixes the order, so x is read before y. As two arguments of one call
        // the order would be up to the compiler.
        v[0] = number(), v[1] = number();
        (op == 'M' ? cairo_move_to : cairo_line_to)(cr, v[0], v[1]);
        break;
      case 'C':
        for (double& x : v) x = number();
        cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
      case 'Z': cairo_close_path(cr); break;
      default: throw std::logic_error("bad path: " + std::string(path));
    }
  }
}

namespace {

// Hearts and diamonds share kRed, spades and clubs kBlack; kCup colours the stalk of the acorn as
// well as its cup.
const Rgb kRed = hex("#c8262c");
const Rgb kBlack = hex("#1b1b1b");
const Rgb kLeaf = hex("#4caf50");
const Rgb kLeafDark = hex("#2e6b2c");
const Rgb kNut = hex("#c99a3e");
const Rgb kCup = hex("#6b4423");
const Rgb kBell = hex("#e8b923");
const Rgb kBellBand = hex("#a2321f");

// Outline first (twice the width, so half of it shows), then the fill over it: shapes
// made of several overlapping pieces get one outline around the whole.
void rim_and_fill(cairo_t* cr, double outline, Rgb rim, Rgb fill) {
  if (outline > 0) {
    set_rgb(cr, rim);
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  set_rgb(cr, fill);
  cairo_fill(cr);
}

// Like the other *_path functions below, this only appends an outline in unit coordinates and
// paints nothing. It has to be called inside in_box to get its place and size.
void heart_path(cairo_t* cr) {
  trace(cr,
        "M 0.5 0.96 C 0.12 0.64 -0.02 0.42 0.06 0.22 C 0.15 0.02 0.42 0.0 0.5 0.24 "
        "C 0.58 0.0 0.85 0.02 0.94 0.22 C 1.02 0.42 0.88 0.64 0.5 0.96 Z");
}

void spade_path(cairo_t* cr) {
  trace(cr,
        "M 0.5 0.02 C 0.62 0.2 0.99 0.36 0.95 0.6 C 0.91 0.8 0.64 0.82 0.54 0.66 "
        "C 0.56 0.8 0.62 0.91 0.72 0.97 L 0.28 0.97 C 0.38 0.91 0.44 0.8 0.46 0.66 "
        "C 0.36 0.82 0.09 0.8 0.05 0.6 C 0.01 0.36 0.38 0.2 0.5 0.02 Z");
}

void club_path(cairo_t* cr) {
  // Three circles and a stem overlap. All four run in the same direction, so cairo's default
  // winding rule fills the overlaps instead of cutting holes in them.
  const double r = 0.205;
  const double c[3][2] = {{0.5, 0.25}, {0.26, 0.55}, {0.74, 0.55}};
  for (const auto& p : c) {
    // Without a new sub-path cairo_arc would draw a straight line from the end of the previous
    // circle to the start of this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, p[0], p[1], r, 0, 2 * M_PI);
  }
  trace(cr, "M 0.5 0.4 C 0.53 0.72 0.6 0.9 0.72 0.97 L 0.28 0.97 C 0.4 0.9 0.47 0.72 0.5 0.4 Z");
}

void diamond_path(cairo_t* cr) {
  trace(cr,
        "M 0.5 0.01 C 0.62 0.2 0.75 0.36 0.9 0.5 C 0.75 0.64 0.62 0.8 0.5 0.99 "
        "C 0.38 0.8 0.25 0.64 0.1 0.5 C 0.25 0.36 0.38 0.2 0.5 0.01 Z");
}

void leaf_path(cairo_t* cr) {
  trace(cr,
        "M 0.5 0.02 C 0.72 0.16 0.98 0.34 0.9 0.58 C 0.84 0.74 0.66 0.78 0.54 0.72 "
        "C 0.56 0.84 0.6 0.92 0.66 0.98 L 0.42 0.98 C 0.45 0.9 0.46 0.82 0.46 0.72 "
        "C 0.34 0.78 0.16 0.74 0.1 0.58 C 0.02 0.34 0.28 0.16 0.5 0.02 Z");
}

// Strokes the current path as an outline of `outline` pixels, or just drops it.
void outline_only(cairo_t* cr, double outline, Rgb rim) {
  if (outline > 0) {
    set_rgb(cr, rim);
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    // Dropping the path matters: the callers go on to build single pieces, and a leftover outline
    // would be filled along with the first of them in the wrong colour.
    cairo_new_path(cr);
  }
}

// Paints in layers: the outline of all pieces together, then nut, highlight, cup with stalk, and
// hatching. Each layer covers the inner half of the outline beneath it, so no rim shows where the
// pieces meet. The cup starts at 0.6 and the nut ends at 0.62, so the cup has to come after the
// nut to hide the seam.
void acorn(cairo_t* cr, double x, double y, double w, double h, double outline, Rgb rim) {
  // The nut, pointing up, with the cup below it and a short stalk.
  const auto nut = [&] {
    trace(cr, "M 0.5 0.02 C 0.82 0.12 0.84 0.46 0.8 0.62 L 0.2 0.62 C 0.16 0.46 0.18 0.12 0.5 0.02 Z");
  };
  const auto cup = [&] {
    cairo_new_sub_path(cr);
    trace(cr, "M 0.12 0.6 C 0.12 0.86 0.88 0.86 0.88 0.6 Z");
  };
  const auto stalk = [&] {
    // The stalk starts at 0.78, just inside the cup, whose curve reaches down to about 0.795, so
    // the two join without a gap.
    trace(cr, "M 0.47 0.78 L 0.58 0.99 L 0.66 0.96 L 0.55 0.78 Z");
  };
  in_box(cr, x, y, w, h, [&] {
    nut();
    cup();
    stalk();
  });
  outline_only(cr, outline, rim);
  in_box(cr, x, y, w, h, nut);
  set_rgb(cr, kNut);
  cairo_fill(cr);
  // A highlight on the nut.
  in_box(cr, x, y, w, h, [&] {
    trace(cr, "M 0.38 0.16 C 0.3 0.26 0.3 0.42 0.33 0.52 C 0.38 0.4 0.4 0.26 0.38 0.16 Z");
  });
  set_rgb(cr, hex("#f2d38a"), 0.8);
  cairo_fill(cr);
  in_box(cr, x, y, w, h, [&] {
    cup();
    stalk();
  });
  set_rgb(cr, kCup);
  cairo_fill(cr);
  // Cross-hatching of the cup.
  cairo_save(cr);
  // The hatching runs past the cup on both sides and is cut to its shape by the clip. A clip can
  // only be narrowed, so the save and restore around it are what give the caller the full drawing
  // area back.
  in_box(cr, x, y, w, h, cup);
  cairo_clip(cr);
  set_rgb(cr, hex("#a87a4a"));
  // The line width is set in the caller's units with a floor for small pictures: w = 40 gives 1.4,
  // while w = 10 would give 0.35 and is raised to 0.6.
  cairo_set_line_width(cr, std::max(0.6, w * 0.035));
  // Ten crossed pairs, 0.13 apart and 0.25 wide. They start at 0.12 - 0.39 = -0.27 and the last
  // begins at 0.9, which covers the whole cup from 0.12 to 0.88.
  for (int i = -3; i <= 6; ++i) {
    const double sx = x + w * (0.12 + i * 0.13);
    cairo_move_to(cr, sx, y + h * 0.6);
    cairo_line_to(cr, sx + w * 0.25, y + h * 0.85);
    cairo_move_to(cr, sx + w * 0.25, y + h * 0.6);
    cairo_line_to(cr, sx, y + h * 0.85);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void bell(cairo_t* cr, double x, double y, double w, double h, double outline, Rgb rim) {
  auto ball = [&] {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.5, 0.55, 0.4, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.5, 0.13, 0.1, 0, 2 * M_PI);
  };
  in_box(cr, x, y, w, h, ball);
  outline_only(cr, outline, rim);
  // Loop on top.
  in_box(cr, x, y, w, h, [&] {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.5, 0.13, 0.1, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    // The inner circle runs against the outer one, so the winding rule leaves it open and the loop
    // becomes a ring.
    cairo_arc_negative(cr, 0.5, 0.13, 0.045, 2 * M_PI, 0);
  });
  set_rgb(cr, hex("#b8891a"));
  cairo_fill(cr);
  // The ball, lit from the upper left.
  cairo_pattern_t* g = cairo_pattern_create_radial(x + w * 0.38, y + h * 0.4, w * 0.04, x + w * 0.5, y + h * 0.55, w * 0.42);
  // The gradient is laid out in the caller's units, not in the unit box, so it must become the
  // source outside in_box. Its outer radius of 0.42 w is a little more than the ball's 0.4.
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.6);
  cairo_pattern_add_color_stop_rgb(g, 0.5, kBell.r, kBell.g, kBell.b);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.52, 0.08);
  in_box(cr, x, y, w, h, [&] {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.5, 0.55, 0.4, 0, 2 * M_PI);
  });
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context keeps its own reference to a pattern set as source; this gives back the one from
  // the creation.
  cairo_pattern_destroy(g);
  // Band round the middle and the slit below it.
  cairo_save(cr);
  in_box(cr, x, y, w, h, [&] {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.5, 0.55, 0.4, 0, 2 * M_PI);
  });
  cairo_clip(cr);
  set_rgb(cr, kBellBand);
  // The band is a plain rectangle across the full width; the clip to the ball gives it its round
  // ends.
  cairo_rectangle(cr, x, y + h * 0.47, w, h * 0.11);
  cairo_fill(cr);
  cairo_restore(cr);
  in_box(cr, x, y, w, h, [&] {
    cairo_move_to(cr, 0.5, 0.7);
    cairo_line_to(cr, 0.5, 0.93);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.5, 0.72, 0.05, 0, 2 * M_PI);
  });
  set_rgb(cr, hex("#4a2a0a"));
  cairo_set_line_width(cr, std::max(0.8, w * 0.05));
  // The stroke draws the slit and the rim of the round hole at its upper end. The path is kept so
  // that the fill can close the hole; the slit is a bare line and has no area to fill.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

}  // namespace

// Adds the outline to the current path and leaves painting to the caller. Unlike paint_suit it
// does not clear the path first, so several suits can be collected in one path.
void suit_path(cairo_t* cr, Suit s, double x, double y, double w, double h) {
  in_box(cr, x, y, w, h, [&] {
    switch (s) {
      case Suit::Hearts:
      case Suit::GermanHearts: heart_path(cr); break;
      case Suit::Spades: spade_path(cr); break;
      case Suit::Clubs: club_path(cr); break;
      case Suit::Diamonds: diamond_path(cr); break;
      case Suit::Leaves: leaf_path(cr); break;
      // These two are built from several pieces in different colours, so they exist only as
      // paintings; asking for their path throws.
      case Suit::Acorns:
      case Suit::Bells: throw std::logic_error("suit_path: no plain outline for this suit");
    }
  });
}

void paint_suit(cairo_t* cr, Suit s, double x, double y, double w, double h, double outline, Rgb rim) {
  // Drops any path the caller left open, which would otherwise be outlined and filled as part of
  // the suit.
  cairo_new_path(cr);
  switch (s) {
    case Suit::Hearts:
    case Suit::GermanHearts:
      // Both hearts share one shape and colour; the German one only adds a highlight on top.
      in_box(cr, x, y, w, h, [&] { heart_path(cr); });
      rim_and_fill(cr, outline, rim, kRed);
      if (s == Suit::GermanHearts) {
        // The German heart carries a soft shine.
        in_box(cr, x, y, w, h, [&] {
          trace(cr, "M 0.2 0.22 C 0.26 0.12 0.38 0.14 0.4 0.24 C 0.32 0.22 0.26 0.26 0.22 0.36 Z");
        });
        set_rgb(cr, hex("#ff9a8a"), 0.8);
        cairo_fill(cr);
      }
      break;
    case Suit::Spades:
      in_box(cr, x, y, w, h, [&] { spade_path(cr); });
      rim_and_fill(cr, outline, rim, kBlack);
      break;
    case Suit::Clubs:
      in_box(cr, x, y, w, h, [&] { club_path(cr); });
      rim_and_fill(cr, outline, rim, kBlack);
      break;
    case Suit::Diamonds:
      in_box(cr, x, y, w, h, [&] { diamond_path(cr); });
      rim_and_fill(cr, outline, rim, kRed);
      break;
    case Suit::Leaves:
      in_box(cr, x, y, w, h, [&] { leaf_path(cr); });
      rim_and_fill(cr, outline, rim, kLeaf);
      in_box(cr, x, y, w, h, [&] {
        cairo_move_to(cr, 0.5, 0.12);
        cairo_curve_to(cr, 0.5, 0.4, 0.5, 0.6, 0.5, 0.9);
      });
      set_rgb(cr, kLeafDark);
      // The vein is stroked outside in_box, so its width is in the caller's units: w = 56 gives
      // 2.52, and below about 15.6 the floor of 0.7 applies.
      cairo_set_line_width(cr, std::max(0.7, w * 0.045));
      cairo_stroke(cr);
      break;
    case Suit::Acorns:
      acorn(cr, x, y, w, h, outline, rim);
      break;
    case Suit::Bells:
      bell(cr, x, y, w, h, outline, rim);
      break;
  }
}

void paint_symbol(cairo_t* cr, Symbol s, double x, double y, double w, double h, Rgb ink) {
  // The basic line width follows the shorter side: a 16 x 16 box gives 1.76, and boxes under about
  // 9 stay at 1. The symbols scale it, for example by 1.6 for the tick.
  const double lw = std::max(1.0, std::min(w, h) * 0.11);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, lw);
  // Both helpers use up the path, so each part of a symbol starts from an empty one. A symbol with
  // filled and stroked parts has to finish one before it begins the next.
  auto fill = [&](Rgb c) {
    set_rgb(cr, c);
    cairo_fill(cr);
  };
  auto stroke = [&](Rgb c) {
    set_rgb(cr, c);
    cairo_stroke(cr);
  };
  auto tri = [&](double ax, double ay, double bx, double by, double cx, double cy) {
    in_box(cr, x, y, w, h, [&] {
      cairo_move_to(cr, ax, ay);
      cairo_line_to(cr, bx, by);
      cairo_line_to(cr, cx, cy);
      cairo_close_path(cr);
    });
  };
  switch (s) {
    case Symbol::ArrowLeft:
      tri(0.22, 0.5, 0.74, 0.16, 0.74, 0.84);
      fill(ink);
      break;
    case Symbol::ArrowRight:
      tri(0.78, 0.5, 0.26, 0.16, 0.26, 0.84);
      fill(ink);
      break;
    case Symbol::ArrowUp:
      tri(0.5, 0.22, 0.16, 0.74, 0.84, 0.74);
      fill(ink);
      break;
    case Symbol::ArrowDown:
      tri(0.5, 0.78, 0.16, 0.26, 0.84, 0.26);
      fill(ink);
      break;
    case Symbol::Tick:
      in_box(cr, x, y, w, h, [&] {
        trace(cr, "M 0.16 0.54 L 0.4 0.8 L 0.86 0.2");
      });
      cairo_set_line_width(cr, lw * 1.6);
      stroke(ink);
      break;
    case Symbol::Cross:
    case Symbol::Dropped:
      in_box(cr, x, y, w, h, [&] {
        trace(cr, "M 0.22 0.22 L 0.78 0.78 M 0.78 0.22 L 0.22 0.78");
      });
      cairo_set_line_width(cr, lw * 1.5);
      stroke(ink);
      if (s == Symbol::Dropped) {
        in_box(cr, x, y, w, h, [&] { cairo_arc(cr, 0.5, 0.5, 0.44, 0, 2 * M_PI); });
        // Back to the basic width, since the cross before it was drawn at 1.5 times that.
        cairo_set_line_width(cr, lw);
        stroke(ink);
      }
      break;
    case Symbol::Ring:
      in_box(cr, x, y, w, h, [&] { cairo_arc(cr, 0.5, 0.5, 0.3, 0, 2 * M_PI); });
      cairo_set_line_width(cr, lw * 1.2);
      stroke(ink);
      break;
    case Symbol::Dot:
      in_box(cr, x, y, w, h, [&] { cairo_arc(cr, 0.5, 0.5, 0.32, 0, 2 * M_PI); });
      fill(ink);
      break;
    case Symbol::Person:
      in_box(cr, x, y, w, h, [&] {
        cairo_arc(cr, 0.5, 0.3, 0.17, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        trace(cr, "M 0.16 0.9 C 0.16 0.56 0.84 0.56 0.84 0.9 Z");
      });
      fill(ink);
      break;
    case Symbol::Bar: {
      // The bar fades out over 15% of its width at either end, 6 units for w = 40. The end stops
      // keep the ink colour and change only the opacity, so the fade does not shift towards
      // another colour.
      cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
      cairo_pattern_add_color_stop_rgba(g, 0, ink.r, ink.g, ink.b, 0);
      cairo_pattern_add_color_stop_rgba(g, 0.15, ink.r, ink.g, ink.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 0.85, ink.r, ink.g, ink.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, ink.r, ink.g, ink.b, 0);
      cairo_rectangle(cr, x, y + h * 0.25, w, h * 0.5);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      break;
    }
    case Symbol::Box:
      round_rect(cr, x + w * 0.04, y + h * 0.08, w * 0.92, h * 0.84, std::min(w, h) * 0.2);
      fill(ink);
      break;
    case Symbol::Cards:
      for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The cards turn about a point near the bottom middle, by -0.35, 0 and 0.35 radians or
        // about 20 degrees to each side. Each is filled and outlined before the next, so the right
        // one lies on top.
        cairo_translate(cr, x + w * 0.5, y + h * 0.92);
        cairo_rotate(cr, (i - 1) * 0.35);
        round_rect(cr, -w * 0.2, -h * 0.78, w * 0.4, h * 0.62, w * 0.06);
        // cairo keeps a path where it was placed even after the transformation is restored, so the
        // card stays tilted while the painting below uses the caller's state again.
        cairo_restore(cr);
        set_rgb(cr, ink);
        cairo_fill_preserve(cr);
        set_rgb(cr, hex("#1c3a28"));
        cairo_set_line_width(cr, lw * 0.5);
        cairo_stroke(cr);
      }
      break;
    case Symbol::Crown:
      in_box(cr, x, y, w, h, [&] {
        trace(cr, "M 0.12 0.78 L 0.08 0.3 L 0.32 0.52 L 0.5 0.2 L 0.68 0.52 L 0.92 0.3 L 0.88 0.78 Z");
      });
      fill(ink);
      break;
    case Symbol::SortRank:
      // Three bars rising from left to right.
      for (int i = 0; i < 3; ++i) {
        // Each bar is 0.22 taller than the one before, and all end at the same base: the first
        // runs from 0.56 to 0.82, the last from 0.12 to 0.82.
        in_box(cr, x, y, w, h, [&] { cairo_rectangle(cr, 0.14 + i * 0.26, 0.78 - 0.22 * (i + 1), 0.18, 0.22 * (i + 1) + 0.04); });
        fill(ink);
      }
      break;
    case Symbol::SortSuit:
      // The ink is passed as the rim colour here. It shows only round the spade and the club; the
      // red suits have an outline of 0 and ignore it.
      paint_suit(cr, Suit::Hearts, x + w * 0.06, y + h * 0.06, w * 0.4, h * 0.4, 0, ink);
      paint_suit(cr, Suit::Spades, x + w * 0.54, y + h * 0.06, w * 0.4, h * 0.4, std::max(0.6, lw * 0.35), ink);
      paint_suit(cr, Suit::Clubs, x + w * 0.06, y + h * 0.54, w * 0.4, h * 0.4, std::max(0.6, lw * 0.35), ink);
      paint_suit(cr, Suit::Diamonds, x + w * 0.54, y + h * 0.54, w * 0.4, h * 0.4, 0, ink);
      break;
    case Symbol::Question: {
      in_box(cr, x, y, w, h, [&] {
        // The arc runs clockwise on screen from 189 degrees over the top to 63 degrees, ending at
        // the lower right of the hook; the line then leads back to the middle.
        cairo_arc(cr, 0.5, 0.36, 0.17, M_PI * 1.05, M_PI * 2.35);
        cairo_line_to(cr, 0.5, 0.64);
      });
      cairo_set_line_width(cr, lw * 1.3);
      stroke(ink);
      in_box(cr, x, y, w, h, [&] { cairo_arc(cr, 0.5, 0.82, 0.07, 0, 2 * M_PI); });
      fill(ink);
      break;
    }
    case Symbol::Minus:
    case Symbol::Plus:
    case Symbol::Minimise:
      in_box(cr, x, y, w, h, [&] {
        const double yy = s == Symbol::Minimise ? 0.7 : 0.5;
        cairo_move_to(cr, 0.24, yy);
        cairo_line_to(cr, 0.76, yy);
        if (s == Symbol::Plus) {
          cairo_move_to(cr, 0.5, 0.24);
          cairo_line_to(cr, 0.5, 0.76);
        }
      });
      cairo_set_line_width(cr, lw * 1.4);
      stroke(ink);
      break;
    case Symbol::Menu:
      in_box(cr, x, y, w, h, [&] {
        for (double yy : {0.3, 0.5, 0.7}) {
          cairo_move_to(cr, 0.24, yy);
          cairo_line_to(cr, 0.76, yy);
        }
      });
      cairo_set_line_width(cr, lw * 1.2);
      stroke(ink);
      break;
    case Symbol::Move:
      in_box(cr, x, y, w, h, [&] {
        // The shafts end at 0.2 and 0.8, inside the arrow heads that span 0.1 to 0.26 and 0.74 to
        // 0.9, so shaft and head join without a gap.
        trace(cr, "M 0.5 0.2 L 0.5 0.8 M 0.2 0.5 L 0.8 0.5");
      });
      stroke(ink);
      tri(0.5, 0.1, 0.38, 0.26, 0.62, 0.26);
      fill(ink);
      tri(0.5, 0.9, 0.38, 0.74, 0.62, 0.74);
      fill(ink);
      tri(0.1, 0.5, 0.26, 0.38, 0.26, 0.62);
      fill(ink);
      tri(0.9, 0.5, 0.74, 0.38, 0.74, 0.62);
      fill(ink);
      break;
    case Symbol::Resize:
      in_box(cr, x, y, w, h, [&] {
        // Diagonals across the lower right corner, each 0.2 further out. For d = 0 start and end
        // coincide, which cairo draws as a dot because the line caps are round.
        for (double d : {0.0, 0.2, 0.4}) {
          cairo_move_to(cr, 0.8 - d, 0.8);
          cairo_line_to(cr, 0.8, 0.8 - d);
        }
        cairo_move_to(cr, 0.2, 0.8);
        cairo_line_to(cr, 0.8, 0.2);
      });
      stroke(ink);
      break;
    case Symbol::Speaker:
      in_box(cr, x, y, w, h, [&] {
        trace(cr, "M 0.14 0.38 L 0.3 0.38 L 0.5 0.2 L 0.5 0.8 L 0.3 0.62 L 0.14 0.62 Z");
      });
      fill(ink);
      in_box(cr, x, y, w, h, [&] {
        cairo_arc(cr, 0.5, 0.5, 0.18, -0.8, 0.8);
        // Keeps the two sound waves apart; without it a line would join the end of the inner arc
        // to the start of the outer one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.5, 0.5, 0.32, -0.8, 0.8);
      });
      stroke(ink);
      break;
    case Symbol::Note:
      in_box(cr, x, y, w, h, [&] {
        cairo_save(cr);
        cairo_translate(cr, 0.36, 0.74);
        // Stretches the circle into the oval head: half its width is 0.11 * 1.3 = 0.143, so it
        // reaches x = 0.503 and the stem at 0.49 meets its right edge.
        cairo_scale(cr, 1.3, 1.0);
        cairo_arc(cr, 0, 0, 0.11, 0, 2 * M_PI);
        cairo_restore(cr);
      });
      fill(ink);
      in_box(cr, x, y, w, h, [&] {
        trace(cr, "M 0.49 0.72 L 0.49 0.16 C 0.6 0.3 0.78 0.3 0.76 0.5");
      });
      stroke(ink);
      break;
    case Symbol::Gear: {
      in_box(cr, x, y, w, h, [&] {
        const int teeth = 8;
        // Sixteen arcs of 22.5 degrees alternate between tooth and gap. Here the line that
        // cairo_arc draws from the previous point is wanted: it forms the flanks of the teeth, so
        // no new sub-path may come between the arcs.
        for (int i = 0; i < teeth * 2; ++i) {
          const double a0 = i * M_PI / teeth;
          const double r = (i % 2 == 0) ? 0.42 : 0.32;
          cairo_arc(cr, 0.5, 0.5, r, a0, a0 + M_PI / teeth);
        }
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        // The axle hole runs against the rim, which keeps it open when the gear is filled.
        cairo_arc_negative(cr, 0.5, 0.5, 0.13, 2 * M_PI, 0);
      });
      fill(ink);
      break;
    }
    case Symbol::Info:
      in_box(cr, x, y, w, h, [&] { cairo_arc(cr, 0.5, 0.22, 0.08, 0, 2 * M_PI); });
      fill(ink);
      in_box(cr, x, y, w, h, [&] {
        cairo_move_to(cr, 0.5, 0.42);
        cairo_line_to(cr, 0.5, 0.82);
      });
      cairo_set_line_width(cr, lw * 1.5);
      stroke(ink);
      break;
    case Symbol::Star:
      in_box(cr, x, y, w, h, [&] {
        for (int i = 0; i < 10; ++i) {
          // Ten corners, 36 degrees apart, alternate between tips and notches, starting with the
          // tip straight up at (0.5, 0.09).
          const double a = -M_PI / 2 + i * M_PI / 5;
          const double r = (i % 2 == 0) ? 0.45 : 0.19;
          // The centre sits at 0.54 because the lower tips reach down less far than the top one
          // reaches up: the star spans 0.09 to about 0.90 and so looks centred in its box.
          const double px = 0.5 + r * std::cos(a), py = 0.54 + r * std::sin(a);
          if (i == 0)
            cairo_move_to(cr, px, py);
          else
            cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
      });
      fill(ink);
      break;
  }
}

}  // namespace artgen
