// Card faces: corner indices, pips, aces and our own court figures, for the French deck
// (four tournament colours) and the two German-suited decks ("Bayerisch": ivory, classic;
// "Deutsch": white with coloured index tabs).
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/artgen/fonts.h"
#include "tools/artgen/shapes.h"
#include "tools/cardgen/cardgen.h"

namespace cardgen {

using artgen::hex;
using artgen::in_box;
using artgen::mix;
using artgen::set_rgb;

namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";
const std::string kIndexFace = kDejaVu + "DejaVuSansCondensed-Bold.ttf";
const std::string kSerifFace = kDejaVu + "DejaVuSerifCondensed-Bold.ttf";

const Rgb kWhite = hex("#ffffff");
const Rgb kInk = hex("#151515");
const Rgb kSkin = hex("#f4d2ae");
const Rgb kSkinShade = hex("#d9a57c");
const Rgb kGold = hex("#f2c12e");
const Rgb kGoldDark = hex("#8a6410");

// The colour of a suit's index and pips. French: the four tournament colours (clubs
// black, spades green, hearts red, diamonds orange); German: acorns brown, leaves green,
// hearts red, bells orange.
Rgb suit_colour(Style style, int suit) {
  if (style == Style::French) {
    static const Rgb c[4] = {hex("#141414"), hex("#0e7a36"), hex("#d3162a"), hex("#e57200")};
    return c[suit - 1];
  }
  static const Rgb c[4] = {hex("#6a3a12"), hex("#1d7a32"), hex("#d3162a"), hex("#e08600")};
  return c[suit - 1];
}

Rgb face_colour(Style style) { return style == Style::Bavarian ? hex("#fbf5e4") : hex("#fefefc"); }

artgen::Suit french_suit(int suit) {
  static const artgen::Suit s[4] = {artgen::Suit::Clubs, artgen::Suit::Spades, artgen::Suit::Hearts,
                                    artgen::Suit::Diamonds};
  return s[suit - 1];
}

void fill_with_rim(cairo_t* cr, Rgb fill, Rgb rim, double width) {
  set_rgb(cr, fill);
  cairo_fill_preserve(cr);
  set_rgb(cr, rim);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Fills the current path with `g` (and lets go of it), then outlines it.
void fill_pattern_with_rim(cairo_t* cr, cairo_pattern_t* g, Rgb rim, double width) {
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set_rgb(cr, rim);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// --- German pips ------------------------------------------------------------------------

void acorn_pip(cairo_t* cr, double x, double y, double w, double h) {
  const double lw = std::max(0.8, w * 0.045);
  // Stalk and cup on top, the nut hanging below.
  in_box(cr, x, y, w, h, [&] { artgen::trace(cr, "M 0.46 0.0 L 0.56 0.0 L 0.55 0.2 L 0.46 0.2 Z"); });
  fill_with_rim(cr, hex("#4a2a10"), hex("#2a1606"), lw * 0.6);
  in_box(cr, x, y, w, h, [&] {
    artgen::trace(cr, "M 0.5 0.38 C 0.9 0.38 0.9 0.74 0.5 0.99 C 0.1 0.74 0.1 0.38 0.5 0.38 Z");
  });
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.85, 0.58, 0.28);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 0.72, 0.44, 0.18);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.48, 0.27, 0.09);
  fill_pattern_with_rim(cr, g, hex("#3a1e08"), lw);
  // Cup: a dark dome over the nut with a hatched band.
  const auto cup = [&] {
    in_box(cr, x, y, w, h, [&] { artgen::trace(cr, "M 0.1 0.5 C 0.1 0.18 0.9 0.18 0.9 0.5 C 0.7 0.44 0.3 0.44 0.1 0.5 Z"); });
  };
  cup();
  fill_with_rim(cr, hex("#5b3515"), hex("#2a1606"), lw);
  cairo_save(cr);
  cup();
  cairo_clip(cr);
  set_rgb(cr, hex("#9c6a34"));
  cairo_set_line_width(cr, lw * 0.8);
  for (int i = 0; i < 7; ++i) {
    const double sx = x + w * (0.05 + 0.15 * i);
    cairo_move_to(cr, sx, y + h * 0.24);
    cairo_line_to(cr, sx + w * 0.12, y + h * 0.5);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // Shine on the nut.
  in_box(cr, x, y, w, h, [&] { artgen::trace(cr, "M 0.32 0.58 C 0.3 0.7 0.36 0.8 0.44 0.86 C 0.38 0.76 0.36 0.66 0.38 0.56 Z"); });
  set_rgb(cr, hex("#f6d9a0"), 0.85);
  cairo_fill(cr);
}

void leaf_pip(cairo_t* cr, double x, double y, double w, double h) {
  const double lw = std::max(0.8, w * 0.045);
  artgen::suit_path(cr, artgen::Suit::Leaves, x, y, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.74, 0.34);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.45, 0.16);
  fill_pattern_with_rim(cr, g, hex("#0b3d17"), lw);
  // Middle vein and side veins.
  in_box(cr, x, y, w, h, [&] {
    cairo_move_to(cr, 0.5, 0.1);
    cairo_line_to(cr, 0.5, 0.92);
    for (double v : {0.3, 0.45, 0.6}) {
      cairo_move_to(cr, 0.5, v + 0.08);
      cairo_line_to(cr, 0.25, v - 0.02);
      cairo_move_to(cr, 0.5, v + 0.08);
      cairo_line_to(cr, 0.75, v - 0.02);
    }
  });
  set_rgb(cr, hex("#0b3d17"), 0.9);
  cairo_set_line_width(cr, lw * 0.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void heart_pip(cairo_t* cr, Rgb colour, double x, double y, double w, double h, bool shine) {
  artgen::suit_path(cr, artgen::Suit::Hearts, x, y, w, h);
  fill_with_rim(cr, colour, mix(colour, kInk, 0.5), std::max(0.8, w * 0.035));
  if (!shine) return;
  in_box(cr, x, y, w, h, [&] {
    artgen::trace(cr, "M 0.17 0.3 C 0.2 0.16 0.34 0.12 0.42 0.22 C 0.32 0.2 0.24 0.26 0.2 0.4 Z");
  });
  set_rgb(cr, hex("#ff9d95"), 0.9);
  cairo_fill(cr);
}

void bell_pip(cairo_t* cr, double x, double y, double w, double h) {
  const double lw = std::max(0.8, w * 0.045);
  const Rgb rim = hex("#6b4300");
  // Loop on top.
  cairo_new_path(cr);
  cairo_arc(cr, x + w * 0.5, y + h * 0.11, w * 0.09, 0, 2 * M_PI);
  set_rgb(cr, rim);
  cairo_set_line_width(cr, lw * 1.4);
  cairo_stroke(cr);
  // The round bell, lit from the upper left.
  cairo_arc(cr, x + w * 0.5, y + h * 0.57, w * 0.42, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(x + w * 0.36, y + h * 0.42, w * 0.03, x + w * 0.5, y + h * 0.57, w * 0.44);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.66);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.98, 0.76, 0.1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.5, 0.02);
  fill_pattern_with_rim(cr, g, rim, lw);
  // Red band and the slit.
  cairo_save(cr);
  cairo_arc(cr, x + w * 0.5, y + h * 0.57, w * 0.42, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y + h * 0.46, w, h * 0.12);
  set_rgb(cr, hex("#c0281c"));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, x + w * 0.5, y + h * 0.74);
  cairo_line_to(cr, x + w * 0.5, y + h * 0.97);
  cairo_set_line_width(cr, std::max(0.8, w * 0.06));
  set_rgb(cr, hex("#3a2400"));
  cairo_stroke(cr);
  cairo_arc(cr, x + w * 0.5, y + h * 0.75, w * 0.065, 0, 2 * M_PI);
  cairo_fill(cr);
}

// --- text -------------------------------------------------------------------------------

// Fills `text` so that its ink is centred on cx and spans at most `maxw` wide and exactly
// `height` high (the ink of the capitals), starting at `top`.
void ink_text(cairo_t* cr, const std::string& face, const std::string& text, double cx, double top, double height,
              double maxw, Rgb colour) {
  cairo_new_path(cr);
  artgen::text_path(cr, face, text, 100, 0, 0);
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_new_path(cr);
  if (x2 <= x1 || y2 <= y1) return;
  const double sy = height / (y2 - y1);
  const double sx = std::min(sy, maxw / (x2 - x1));
  cairo_save(cr);
  cairo_translate(cr, cx - (x1 + x2) / 2 * sx, top - y1 * sy);
  cairo_scale(cr, sx, sy);
  artgen::text_path(cr, face, text, 100, 0, 0);
  cairo_restore(cr);
  set_rgb(cr, colour);
  cairo_fill(cr);
}

std::string rank_mark(Style style, int rank) {
  static const char* french[] = {"7", "8", "9", "B", "D", "K", "10", "A", "2", "3", "4", "5", "6"};
  static const char* german[] = {"7", "8", "9", "U", "O", "K", "10", "A"};
  if (style == Style::French) return french[rank - 1];
  if (rank > 8) throw std::logic_error("German decks have no rank " + std::to_string(rank));
  return german[rank - 1];
}

// --- card body --------------------------------------------------------------------------

void card_ground(cairo_t* cr, Rgb face) {
  set_rgb(cr, face);
  cairo_paint(cr);
  artgen::round_rect(cr, 1.6, 1.6, kCardW - 3.2, kCardH - 3.2, kCardRadius - 1.5);
  set_rgb(cr, hex("#7d776c"));
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
}

// Both corner indices: rank above suit at the top left, the same turned at the bottom right.
void corner_indices(cairo_t* cr, Style style, int suit, int rank) {
  const Rgb colour = suit_colour(style, suit);
  const std::string mark = rank_mark(style, rank);
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn) {
      cairo_translate(cr, kCardW, kCardH);
      cairo_rotate(cr, M_PI);
    }
    if (style == Style::German) {
      // A tab in the suit colour with the rank in white, the suit below it.
      artgen::round_rect(cr, 5, 5, 42, 56, 8);
      set_rgb(cr, colour);
      cairo_fill(cr);
      ink_text(cr, kIndexFace, mark, 26, 13, 40, mark.size() > 1 ? 36 : 32, kWhite);
      paint_pip(cr, style, suit, 8, 66, 36, 36);
    } else {
      ink_text(cr, kIndexFace, mark, 26, 10, 44, mark.size() > 1 ? 44 : 38, colour);
      paint_pip(cr, style, suit, 8, 62, 36, 36);
    }
    cairo_restore(cr);
  }
}

// Pip places (0..1 across the pip field, 0..1 down) of the number cards.
struct Place {
  double u, v;
};
std::vector<Place> pip_places(int count) {
  const double t = 1.0 / 3, s = 1.0 / 6;
  switch (count) {
    case 2: return {{0.5, 0}, {0.5, 1}};
    case 3: return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4: return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    case 5: return {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}};
    case 6: return {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 7: return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 8: return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}};
    case 9: return {{0, 0}, {1, 0}, {0, t}, {1, t}, {0.5, 0.5}, {0, 2 * t}, {1, 2 * t}, {0, 1}, {1, 1}};
    case 10:
      return {{0, 0}, {1, 0}, {0.5, s}, {0, t}, {1, t}, {0, 2 * t}, {1, 2 * t}, {0.5, 5 * s}, {0, 1}, {1, 1}};
  }
  throw std::logic_error("no pip layout for " + std::to_string(count));
}

int pip_count(int rank) {
  if (rank <= 3) return rank + 6;
  if (rank == 7) return 10;
  return rank - 7;  // 9..13 are 2..6
}

void number_pips(cairo_t* cr, Style style, int suit, int rank) {
  const double pip = style == Style::French ? 33 : 32;
  // The pip field lies between the index columns.
  const double left = 69, right = 109, top = 46, bottom = 244;
  for (const Place& p : pip_places(pip_count(rank))) {
    const double cx = left + (right - left) * p.u, cy = top + (bottom - top) * p.v;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // French pips in the lower half stand on their heads, as on every French card.
    if (style == Style::French && p.v > 0.5) cairo_rotate(cr, M_PI);
    paint_pip(cr, style, suit, -pip / 2, -pip / 2, pip, pip);
    cairo_restore(cr);
  }
}

void ace(cairo_t* cr, Style style, int suit) {
  const Rgb colour = suit_colour(style, suit);
  if (style == Style::French) {
    cairo_arc(cr, kCardW / 2, kCardH / 2, 58, 0, 2 * M_PI);
    set_rgb(cr, mix(colour, kWhite, 0.9));
    cairo_fill_preserve(cr);
    set_rgb(cr, mix(colour, kWhite, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    paint_pip(cr, style, suit, kCardW / 2 - 42, kCardH / 2 - 42, 84, 84);
    return;
  }
  if (style == Style::Bavarian) {
    // The Sau: the big suit sign over a banner.
    paint_pip(cr, style, suit, kCardW / 2 - 46, 58, 92, 104);
    cairo_move_to(cr, 48, 184);
    cairo_curve_to(cr, 72, 176, 106, 176, 130, 184);
    cairo_line_to(cr, 134, 214);
    cairo_curve_to(cr, 108, 206, 70, 206, 44, 214);
    cairo_close_path(cr);
    fill_with_rim(cr, mix(colour, kWhite, 0.82), mix(colour, kInk, 0.2), 2);
    ink_text(cr, kSerifFace, "SAU", kCardW / 2, 186, 18, 64, mix(colour, kInk, 0.3));
    return;
  }
  // Deutsch: the big suit sign on a tinted disc with a ring.
  cairo_arc(cr, kCardW / 2, kCardH / 2, 60, 0, 2 * M_PI);
  set_rgb(cr, mix(colour, kWhite, 0.86));
  cairo_fill_preserve(cr);
  set_rgb(cr, colour);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  paint_pip(cr, style, suit, kCardW / 2 - 40, kCardH / 2 - 44, 80, 88);
}

// --- court figures ----------------------------------------------------------------------

enum class Court { Jack, Queen, King };

// One half of a double-ended figure in a box 86 wide and 129 high (the middle line at the
// bottom), in the current user space.
void figure_half(cairo_t* cr, Style style, int suit, Court court) {
  const Rgb colour = suit_colour(style, suit);
  const Rgb robe = suit == 1 && style == Style::French ? hex("#2c2c34") : mix(colour, kInk, 0.12);
  const Rgb trim = court == Court::King ? kGold : (court == Court::Queen ? kWhite : hex("#f0e2b6"));
  const Rgb line = kInk;
  const double lw = 1.4;
  const bool german = style != Style::French;

  // Robe and shoulders.
  artgen::trace(cr, "M 10 92 C 16 74 70 74 76 92 L 84 129 L 2 129 Z");
  fill_with_rim(cr, robe, line, lw);
  // A band of trim down the front and along the shoulders.
  artgen::trace(cr, "M 37 80 L 49 80 L 51 129 L 35 129 Z");
  fill_with_rim(cr, trim, line, lw);
  if (court == Court::King) {
    // Ermine collar with dark tails.
    artgen::trace(cr, "M 16 84 C 28 74 58 74 70 84 C 62 94 24 94 16 84 Z");
    fill_with_rim(cr, kWhite, line, lw);
    set_rgb(cr, kInk);
    for (double px : {27.0, 43.0, 59.0}) {
      cairo_arc(cr, px, 86, 1.8, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  } else {
    artgen::trace(cr, "M 30 78 L 43 96 L 56 78 Z");
    fill_with_rim(cr, court == Court::Queen ? mix(colour, kWhite, 0.7) : kWhite, line, lw);
  }
  // Neck and head.
  cairo_rectangle(cr, 38, 62, 10, 16);
  fill_with_rim(cr, kSkinShade, line, lw);
  // Hair behind the head.
  if (court == Court::Queen && !german) {
    artgen::trace(cr, "M 26 48 C 24 28 62 28 60 48 L 64 82 C 56 86 50 80 50 70 L 36 70 C 36 80 30 86 22 82 Z");
    fill_with_rim(cr, hex("#b86a22"), line, lw);
  }
  cairo_save(cr);
  cairo_translate(cr, 43, 50);
  cairo_scale(cr, 13.5, 16);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_with_rim(cr, kSkin, line, lw);
  // Face: eyes, brows, mouth, cheeks.
  set_rgb(cr, kInk);
  for (double ex : {38.0, 48.0}) {
    cairo_arc(cr, ex, 49, 1.9, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 1.3);
  cairo_move_to(cr, 34.5, 44.5);
  cairo_line_to(cr, 41, 44);
  cairo_move_to(cr, 45, 44);
  cairo_line_to(cr, 51.5, 44.5);
  cairo_stroke(cr);
  set_rgb(cr, hex("#e98c8c"), 0.7);
  for (double ex : {34.0, 52.0}) {
    cairo_arc(cr, ex, 55, 3, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  set_rgb(cr, hex("#a8383a"));
  cairo_move_to(cr, 40, 58.5);
  cairo_curve_to(cr, 41.5, 60.5, 44.5, 60.5, 46, 58.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  // Beard, hair and headgear tell the rank apart.
  switch (court) {
    case Court::King:
      artgen::trace(cr, "M 30 52 C 30 72 38 76 43 78 C 48 76 56 72 56 52 C 52 62 34 62 30 52 Z");
      fill_with_rim(cr, german ? hex("#7b4a22") : hex("#e9e4d6"), line, lw);
      set_rgb(cr, hex("#a8383a"));
      cairo_move_to(cr, 40, 62);
      cairo_line_to(cr, 46, 62);
      cairo_stroke(cr);
      artgen::trace(cr, "M 27 38 L 26 16 L 34.5 27 L 43 10 L 51.5 27 L 60 16 L 59 38 Z");
      fill_with_rim(cr, kGold, kGoldDark, lw);
      cairo_rectangle(cr, 27, 33, 32, 5);
      fill_with_rim(cr, hex("#d9a21b"), kGoldDark, 1);
      for (double gx : {34.5, 43.0, 51.5}) {
        cairo_arc(cr, gx, 30, 2.4, 0, 2 * M_PI);
        set_rgb(cr, gx == 43.0 ? hex("#1f5fbf") : hex("#c8102e"));
        cairo_fill(cr);
      }
      // Sceptre.
      cairo_rectangle(cr, 73, 70, 4, 59);
      fill_with_rim(cr, kGold, kGoldDark, 1);
      cairo_arc(cr, 75, 66, 5, 0, 2 * M_PI);
      fill_with_rim(cr, kGold, kGoldDark, 1);
      break;
    case Court::Queen:
      if (german) {
        // The Ober: dark beard and moustache, a plumed hat and a sword.
        artgen::trace(cr, "M 31 54 C 32 66 38 70 43 71 C 48 70 54 66 55 54 C 50 60 36 60 31 54 Z");
        fill_with_rim(cr, hex("#3b2412"), line, lw);
        artgen::trace(cr, "M 35 57 C 38 54 42 54 43 56 C 44 54 48 54 51 57 C 47 58 44 58 43 57.5 C 42 58 39 58 35 57 Z");
        set_rgb(cr, hex("#3b2412"));
        cairo_fill(cr);
        artgen::trace(cr, "M 60 30 C 64 14 76 6 84 8 C 78 14 72 22 64 34 Z");
        fill_with_rim(cr, mix(colour, kWhite, 0.2), line, 1);
        artgen::trace(cr, "M 56 30 C 58 12 66 4 74 2 C 70 10 66 20 60 32 Z");
        fill_with_rim(cr, kWhite, line, 1);
        artgen::trace(cr, "M 16 40 C 18 32 68 32 70 40 C 62 46 24 46 16 40 Z");
        fill_with_rim(cr, hex("#2b2b33"), line, lw);
        artgen::trace(cr, "M 28 38 C 26 18 60 18 58 38 Z");
        fill_with_rim(cr, hex("#3a3a44"), line, lw);
        cairo_rectangle(cr, 28, 32, 30, 4);
        set_rgb(cr, kGold);
        cairo_fill(cr);
        // Sword.
        cairo_rectangle(cr, 73.5, 52, 3, 60);
        fill_with_rim(cr, hex("#d9dee4"), line, 1);
        cairo_rectangle(cr, 66, 110, 18, 4);
        fill_with_rim(cr, kGold, kGoldDark, 1);
        cairo_rectangle(cr, 73, 114, 4, 15);
        fill_with_rim(cr, hex("#6b3a1a"), line, 1);
        break;
      }
      artgen::trace(cr, "M 29 37 L 31 25 L 37 31 L 43 19 L 49 31 L 55 25 L 57 37 Z");
      fill_with_rim(cr, kGold, kGoldDark, lw);
      cairo_arc(cr, 43, 31, 2.5, 0, 2 * M_PI);
      set_rgb(cr, hex("#1f9f6f"));
      cairo_fill(cr);
      // A flower in her hand.
      cairo_move_to(cr, 14, 129);
      cairo_line_to(cr, 14, 100);
      set_rgb(cr, hex("#2f7d32"));
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        cairo_arc(cr, 14 + 4.2 * std::cos(a), 96 + 4.2 * std::sin(a), 3.4, 0, 2 * M_PI);
        fill_with_rim(cr, hex("#f06292"), line, 0.8);
      }
      cairo_arc(cr, 14, 96, 2.6, 0, 2 * M_PI);
      set_rgb(cr, kGold);
      cairo_fill(cr);
      break;
    case Court::Jack:
      if (german) {
        // A wide hat with a feather.
        artgen::trace(cr, "M 20 40 C 22 34 64 34 66 40 C 60 44 26 44 20 40 Z");
        fill_with_rim(cr, hex("#3b3b3b"), line, lw);
        artgen::trace(cr, "M 30 38 C 30 22 56 22 56 38 Z");
        fill_with_rim(cr, hex("#4a4a4a"), line, lw);
        artgen::trace(cr, "M 54 34 C 60 20 70 12 78 10 C 72 18 66 28 58 36 Z");
        fill_with_rim(cr, kWhite, line, 1);
      } else {
        // A beret with a feather, and short hair.
        artgen::trace(cr, "M 29 44 C 28 36 34 32 43 32 C 52 32 58 36 57 44 C 52 40 34 40 29 44 Z");
        fill_with_rim(cr, hex("#6b3a1a"), line, lw);
        artgen::trace(cr, "M 24 38 C 22 26 40 20 56 24 C 66 26 66 34 62 38 C 50 32 36 32 24 38 Z");
        fill_with_rim(cr, mix(colour, kWhite, 0.25), line, lw);
        artgen::trace(cr, "M 58 28 C 64 14 72 8 80 6 C 74 14 68 24 61 32 Z");
        fill_with_rim(cr, kWhite, line, 1);
      }
      // A halberd.
      cairo_rectangle(cr, 73, 60, 3.5, 69);
      fill_with_rim(cr, hex("#8d5a2b"), line, 1);
      artgen::trace(cr, "M 74.75 42 L 80 56 L 74.75 62 L 69.5 56 Z");
      fill_with_rim(cr, hex("#cfd6de"), line, 1);
      break;
  }
  // The right arm comes down from the shoulder and grips the sceptre, sword or halberd;
  // the queen's left hand holds her flower.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  artgen::trace(cr, "M 66 88 C 74 90 78 96 75 106");
  set_rgb(cr, line);
  cairo_set_line_width(cr, 13);
  cairo_stroke(cr);
  artgen::trace(cr, "M 66 88 C 74 90 78 96 75 106");
  set_rgb(cr, mix(robe, kInk, 0.25));
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_arc(cr, 75, 108, 5, 0, 2 * M_PI);
  fill_with_rim(cr, kSkin, line, 1.2);
  if (court == Court::Queen && !german) {
    cairo_arc(cr, 14, 110, 4.5, 0, 2 * M_PI);
    fill_with_rim(cr, kSkin, line, 1.2);
  }
}

// The lower body of a full-length figure (the "Bayerisch" courts), below the bust of
// figure_half, down to the ground at y 287; the same units.
void figure_lower(cairo_t* cr, Style style, int suit, Court court) {
  const Rgb colour = suit_colour(style, suit);
  const Rgb robe = mix(colour, kInk, 0.12);
  const Rgb line = kInk;
  const double lw = 1.4;
  // Ground.
  artgen::trace(cr, "M -4 276 C 20 270 66 270 90 276 L 90 300 L -4 300 Z");
  fill_with_rim(cr, hex("#7a9a4a"), line, lw);
  if (court == Court::King) {
    // A long robe to the ground with ermine hem, the sceptre beside it.
    artgen::trace(cr, "M 2 128 L 84 128 L 88 262 C 60 270 26 270 -2 262 Z");
    fill_with_rim(cr, robe, line, lw);
    artgen::trace(cr, "M 35 128 L 51 128 L 54 266 L 32 266 Z");
    fill_with_rim(cr, kGold, line, lw);
    artgen::trace(cr, "M -2 250 C 26 258 60 258 88 250 L 88 264 C 60 272 26 272 -2 264 Z");
    fill_with_rim(cr, kWhite, line, lw);
    set_rgb(cr, kInk);
    for (double px : {10.0, 26.0, 43.0, 60.0, 76.0}) {
      cairo_arc(cr, px, 261, 1.8, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    cairo_rectangle(cr, 73, 128, 4, 80);
    fill_with_rim(cr, kGold, kGoldDark, 1);
    for (double sx : {26.0, 52.0}) {
      artgen::trace(cr, ("M " + std::to_string(sx) + " 266 L " + std::to_string(sx + 12) + " 266 L " +
                         std::to_string(sx + 14) + " 276 L " + std::to_string(sx - 2) + " 276 Z").c_str());
      fill_with_rim(cr, hex("#5a2a12"), line, 1);
    }
    return;
  }
  const bool ober = court == Court::Queen;
  // Coat skirt (long for the Ober, a short jacket for the Unter), then breeches.
  const double hem = ober ? 196 : 168;
  artgen::trace(cr, ("M 2 128 L 84 128 L 86 " + std::to_string(hem) + " L 0 " + std::to_string(hem) + " Z").c_str());
  fill_with_rim(cr, robe, line, lw);
  artgen::trace(cr, ("M 37 128 L 49 128 L 50 " + std::to_string(hem) + " L 36 " + std::to_string(hem) + " Z").c_str());
  fill_with_rim(cr, ober ? kWhite : hex("#f0e2b6"), line, lw);
  cairo_rectangle(cr, 4, 140, 78, 7);
  fill_with_rim(cr, ober ? kGold : hex("#5a3412"), line, 1);
  const Rgb breeches = ober ? mix(colour, kInk, 0.45) : hex("#6b4423");
  const double knee = hem + 30;
  for (double x : {14.0, 46.0}) {
    artgen::trace(cr, ("M " + std::to_string(x) + " " + std::to_string(hem) + " L " + std::to_string(x + 26) + " " +
                       std::to_string(hem) + " L " + std::to_string(x + 24) + " " + std::to_string(knee) + " L " +
                       std::to_string(x + 2) + " " + std::to_string(knee) + " Z")
                          .c_str());
    fill_with_rim(cr, breeches, line, lw);
    // Stockings and shoes.
    cairo_rectangle(cr, x + 5, knee, 16, 266 - knee);
    fill_with_rim(cr, kWhite, line, lw);
    artgen::trace(cr, ("M " + std::to_string(x + 2) + " 266 L " + std::to_string(x + 24) + " 266 L " +
                       std::to_string(x + 27) + " 276 L " + std::to_string(x - 1) + " 276 Z")
                          .c_str());
    fill_with_rim(cr, hex("#1e1e1e"), line, 1);
  }
  if (!ober) {
    // Lederhosen braces' front panel.
    cairo_rectangle(cr, 30, 168, 26, 12);
    fill_with_rim(cr, hex("#8a5a2b"), line, 1);
  }
  // The sword or the halberd reaches down.
  if (ober) {
    cairo_rectangle(cr, 73.5, 128, 3, 60);
    fill_with_rim(cr, hex("#d9dee4"), line, 1);
  } else {
    cairo_rectangle(cr, 73, 128, 3.5, 148);
    fill_with_rim(cr, hex("#8d5a2b"), line, 1);
  }
}

// The court card: a frame between the index columns with a double-ended figure; the suit
// sign stands in each half (German decks: raised for the Ober, low for the Unter).
void court(cairo_t* cr, Style style, int suit, int rank) {
  const Court c = rank == 4 ? Court::Jack : (rank == 5 ? Court::Queen : Court::King);
  const Rgb colour = suit_colour(style, suit);
  const double fx = 50, fy = 14, fw = 78, fh = kCardH - 28;
  const Rgb ground = style == Style::German ? mix(colour, kWhite, 0.86) : hex("#f3ead2");
  artgen::round_rect(cr, fx, fy, fw, fh, 6);
  set_rgb(cr, ground);
  cairo_fill(cr);
  const double pip = 26;
  const auto held_pip = [&](double px, double py) {
    cairo_arc(cr, px + pip / 2, py + pip / 2, pip * 0.64, 0, 2 * M_PI);
    fill_with_rim(cr, kWhite, mix(colour, kInk, 0.2), 1.4);
    paint_pip(cr, style, suit, px + 1.5, py + 1.5, pip - 3, pip - 3);
  };
  if (style == Style::Bavarian) {
    // One full-length figure standing on the ground: the Ober holds his suit sign high,
    // the Unter low at his side.
    cairo_save(cr);
    artgen::round_rect(cr, fx, fy, fw, fh, 6);
    cairo_clip(cr);
    const double k = fw / 86;
    cairo_translate(cr, fx, fy + fh - 287 * k);
    cairo_scale(cr, k, k);
    figure_half(cr, style, suit, c);
    figure_lower(cr, style, suit, c);
    held_pip(5, c == Court::Jack ? 150 : 8);
    cairo_restore(cr);
    artgen::round_rect(cr, fx, fy, fw, fh, 6);
    set_rgb(cr, colour);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return;
  }
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half) {
      cairo_translate(cr, kCardW, kCardH);
      cairo_rotate(cr, M_PI);
    }
    cairo_rectangle(cr, fx, fy, fw, fh / 2);
    cairo_clip(cr);
    // The figure is drawn 86 wide and 129 high; it stands on the middle line.
    const double k = fw / 86;
    cairo_translate(cr, fx, fy + fh / 2 - 129 * k);
    cairo_scale(cr, k, k);
    figure_half(cr, style, suit, c);
    // The suit sign held in the figure's half; the Unter holds it low.
    held_pip(5, style != Style::French && c == Court::Jack ? 96 : 8);
    cairo_restore(cr);
  }
  // The frame and the middle line in the suit colour.
  cairo_move_to(cr, fx, fy + fh / 2);
  cairo_line_to(cr, fx + fw, fy + fh / 2);
  set_rgb(cr, colour);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  artgen::round_rect(cr, fx, fy, fw, fh, 6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

std::unique_ptr<Canvas> design_canvas(int cellw, int cellh) {
  auto c = std::make_unique<Canvas>(cellw, cellh);
  cairo_scale(c->cr(), cellw / kCardW, cellh / kCardH);
  return c;
}

}  // namespace

void paint_pip(cairo_t* cr, Style style, int suit, double x, double y, double w, double h) {
  if (suit < 1 || suit > 4) throw std::logic_error("no suit " + std::to_string(suit));
  cairo_new_path(cr);
  if (style == Style::French) {
    const Rgb colour = suit_colour(style, suit);
    artgen::suit_path(cr, french_suit(suit), x, y, w, h);
    fill_with_rim(cr, colour, mix(colour, kInk, 0.55), std::max(0.8, w * 0.03));
    return;
  }
  switch (suit) {
    case 1: acorn_pip(cr, x + w * 0.08, y, w * 0.84, h); break;
    case 2: leaf_pip(cr, x, y, w, h); break;
    case 3: heart_pip(cr, suit_colour(style, 3), x, y + h * 0.04, w, h * 0.92, true); break;
    case 4: bell_pip(cr, x + w * 0.04, y, w * 0.92, h); break;
  }
}

std::unique_ptr<Canvas> card_face(Style style, int suit, int rank, int cellw, int cellh) {
  if (suit < 1 || suit > 4 || rank < 1 || rank > 13) throw std::logic_error("no such card");
  auto c = design_canvas(cellw, cellh);
  cairo_t* cr = c->cr();
  card_ground(cr, face_colour(style));
  if (rank >= 4 && rank <= 6)
    court(cr, style, suit, rank);
  else if (rank == 8)
    ace(cr, style, suit);
  else
    number_pips(cr, style, suit, rank);
  corner_indices(cr, style, suit, rank);
  return c;
}

SheetMargins sheet_margins(Style style) {
  switch (style) {
    case Style::French: return {0.05, 0.06};
    case Style::Bavarian: return {0.105, 0.105};
    case Style::German: return {0.04, 0.05};
  }
  return {};
}

std::unique_ptr<Canvas> sheet_face(Style style, int suit, int rank, int cellw, int cellh) {
  const SheetMargins m = sheet_margins(style);
  const auto face = card_face(style, suit, rank, cellw, cellh);
  auto c = std::make_unique<Canvas>(cellw, cellh);
  cairo_t* cr = c->cr();
  set_rgb(cr, face_colour(style));
  cairo_paint(cr);
  cairo_save(cr);
  cairo_translate(cr, m.left * cellw, 0);
  cairo_scale(cr, 1 - m.left - m.right, 1);
  cairo_set_source_surface(cr, face->surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  return c;
}

std::unique_ptr<Canvas> joker_face(int cellw, int cellh) {
  auto c = design_canvas(cellw, cellh);
  cairo_t* cr = c->cr();
  card_ground(cr, face_colour(Style::French));
  // "JOKER" down the left edge, turned at the right.
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn) {
      cairo_translate(cr, kCardW, kCardH);
      cairo_rotate(cr, M_PI);
    }
    const char* letters = "JOKER";
    for (int i = 0; i < 5; ++i)
      ink_text(cr, kIndexFace, std::string(1, letters[i]), 20, 12 + 24.0 * i, 19, 22, turn ? hex("#1b1b1b") : hex("#d3162a"));
    cairo_restore(cr);
  }
  // A jester's cap of three points with bells.
  const Rgb parts[3] = {hex("#d3162a"), hex("#1f5fbf"), hex("#0e7a36")};
  const char* points[3] = {"M 54 170 C 50 130 40 104 30 92 C 58 100 76 126 82 164 Z",
                           "M 66 166 C 70 120 80 86 89 70 C 98 86 108 120 112 166 Z",
                           "M 96 164 C 102 126 120 100 148 92 C 138 104 128 130 124 170 Z"};
  for (int k = 0; k < 3; ++k) {
    artgen::trace(cr, points[k]);
    fill_with_rim(cr, parts[k], kInk, 2);
  }
  for (auto [bx, by] : {std::pair{30.0, 90.0}, std::pair{89.0, 66.0}, std::pair{148.0, 90.0}}) {
    cairo_arc(cr, bx, by, 7, 0, 2 * M_PI);
    fill_with_rim(cr, kGold, kGoldDark, 1.5);
  }
  artgen::trace(cr, "M 50 164 C 70 176 108 176 128 164 L 130 184 C 108 194 70 194 48 184 Z");
  fill_with_rim(cr, kGold, kGoldDark, 2);
  // The face under the cap.
  cairo_arc(cr, 89, 212, 24, 0, 2 * M_PI);
  fill_with_rim(cr, kSkin, kInk, 2);
  set_rgb(cr, kInk);
  for (double ex : {80.0, 98.0}) {
    cairo_arc(cr, ex, 207, 2.8, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_arc(cr, 89, 214, 12, 0.15 * M_PI, 0.85 * M_PI);
  set_rgb(cr, hex("#a8383a"));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return c;
}

std::unique_ptr<Canvas> plain_face(int cellw, int cellh) {
  auto c = design_canvas(cellw, cellh);
  card_ground(c->cr(), face_colour(Style::French));
  return c;
}

std::unique_ptr<Canvas> card_mask(int cellw, int cellh) {
  auto c = std::make_unique<Canvas>(cellw, cellh);
  const double r = kCardRadius * cellw / kCardW;
  artgen::round_rect(c->cr(), 0, 0, cellw, cellh, r);
  set_rgb(c->cr(), kWhite);
  cairo_fill(c->cr());
  return c;
}

std::unique_ptr<Canvas> suit_picture(int style, int suit, int side) {
  auto c = std::make_unique<Canvas>(side, side);
  cairo_t* cr = c->cr();
  const double k = side / 128.0;
  cairo_scale(cr, k, k);
  // A light medallion on a dark felt square, the suit sign on it.
  set_rgb(cr, hex("#0b2f1c"));
  cairo_paint(cr);
  cairo_arc(cr, 64, 64, 56, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(48, 40, 4, 64, 64, 60);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.83, 0.74);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set_rgb(cr, hex("#c7a24a"));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  paint_pip(cr, style == 1 ? Style::French : Style::Bavarian, suit, 28, 26, 72, 76);
  return c;
}

}  // namespace cardgen
