#pragma once
// Our drawings of the suits and of the small symbols of the interface, as cairo paths
// in a box. Each painter fills and outlines the shape itself.
#include <cairo.h>

#include <string_view>

#include "tools/artgen/canvas.h"

namespace artgen {

// In card-set order: clubs/acorns 1, spades/leaves 2, hearts 3, diamonds/bells 4.
enum class Suit { Clubs, Spades, Hearts, Diamonds, Acorns, Leaves, GermanHearts, Bells };

// Paints a suit symbol into the box (x, y, w, h), y downwards, with an outline of
// `outline` pixels in `rim` (none when 0).
void paint_suit(cairo_t* cr, Suit s, double x, double y, double w, double h, double outline, Rgb rim);

// Runs `path` (a callable adding to the path) in the unit box mapped onto (x, y, w, h); the
// path stays in device space.
template <typename F>
void in_box(cairo_t* cr, double x, double y, double w, double h, F path) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w, h);
  path();
  cairo_restore(cr);
}

// Adds the outline of a French suit (or of hearts and leaves) in the box to the path.
void suit_path(cairo_t* cr, Suit s, double x, double y, double w, double h);

// Follows a path written like SVG path data with absolute commands only ("M x y",
// "L x y", "C x1 y1 x2 y2 x y", "Z"), in the current user space.
void trace(cairo_t* cr, std::string_view path);

// The small symbols of the framework font, all in light colours unless they carry a
// meaning of their own (green tick, red mark).
enum class Symbol {
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  Tick,
  Cross,
  Ring,
  Dot,
  Person,
  Bar,
  Box,
  Dropped,
  Cards,
  Crown,
  SortRank,
  SortSuit,
  Question,
  Minus,
  Plus,
  Menu,
  Move,
  Resize,
  Minimise,
  Speaker,
  Note,
  Gear,
  Info,
  Star,
};

// Paints a symbol into the box (x, y, w, h) in colour `ink`.
void paint_symbol(cairo_t* cr, Symbol s, double x, double y, double w, double h, Rgb ink);

}  // namespace artgen
