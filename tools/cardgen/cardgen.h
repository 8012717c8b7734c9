#pragma once
// The game's own pictures: card faces, backs, table and room environments, chips and
// the symbol pictures of the table. Every drawing is made in fixed design units and
// scaled to the size of the texture-detail folder it goes into, so the three folders
// show the same pictures at three resolutions.
#include <memory>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace cardgen {

using artgen::Canvas;
using artgen::Rgb;

// A card in design units; every card picture is drawn into this box and scaled.
constexpr double kCardW = 178, kCardH = 290;
// Corner radius of the card outline in design units.
constexpr double kCardRadius = 13;

// Card-face styles, numbered like the sheets "kb<style>.dat".
enum class Style { French = 0, Bavarian = 1, German = 2 };

// Rank codes as the program counts them: 1..8 = 7, 8, 9, jack, queen, king, 10, ace;
// 9..13 = 2..6; 14 joker. Suits 1..4 = clubs/acorns, spades/leaves, hearts, diamonds/bells.
std::unique_ptr<Canvas> card_face(Style style, int suit, int rank, int cellw, int cellh);
// The shares of a sheet cell's width left free left and right of the face. The table shows
// only a middle part of a face picture's width (French 0.05 to 0.94, "Bayerisch" 0.105 to
// 0.895 in Schafkopf, "Deutsch" 0.04 to 0.95), so each deck's faces stand in just that part
// of their cells, on their own face colour, and the table widens them back to the card.
struct SheetMargins {
  double left = 0, right = 0;
};
SheetMargins sheet_margins(Style style);
// A face as it stands in its sheet cell: card_face inside the style's margins.
std::unique_ptr<Canvas> sheet_face(Style style, int suit, int rank, int cellw, int cellh);
// The joker, and the plain face without marks ("s0.jpg").
std::unique_ptr<Canvas> joker_face(int cellw, int cellh);
std::unique_ptr<Canvas> plain_face(int cellw, int cellh);
// The rounded card outline as alpha (white inside, clear outside): the picture behind
// "a.bmp" and "ha.bmp".
std::unique_ptr<Canvas> card_mask(int cellw, int cellh);
// Suit picture for the panels and badges ("f<s><k>.jpg"): style 1 French, 2 German.
std::unique_ptr<Canvas> suit_picture(int style, int suit, int side);
// Paints the suit symbol of a style into a box (used by the faces and the badges).
void paint_pip(cairo_t* cr, Style style, int suit, double x, double y, double w, double h);

// Back k = 0..8 ("h<k>.jpg") and its reflection ("hr<k>.jpg"): the back seen mirrored
// in the polished table, darker and softer.
std::unique_ptr<Canvas> card_back(int k, int cellw, int cellh);
std::unique_ptr<Canvas> back_reflection(const Canvas& back);

// Table and room environments n = 1..5 at texture detail d = 1..3.
struct EnvPictures {
  std::unique_ptr<Canvas> out, tisch, tisch2, tisch3, boden, tischlm;
  std::string param;  // the text of "param.txt"
};
EnvPictures environment(int n, int d);
// The little pictures of the five tables and rooms for the display options.
std::unique_ptr<Canvas> table_strip();
std::unique_ptr<Canvas> room_strip();
std::unique_ptr<Canvas> back_strip();

// Chips: five faces side by side, and the edge strip.
enum class ChipSet { Standard, StandardReverse, Cent, Marker };
std::unique_ptr<Canvas> chip_faces(ChipSet set);
std::unique_ptr<Canvas> chip_edge(ChipSet set);

// The symbol pictures of the table, each with its file name in the picture folder (".jpg"
// pictures are written as JPEG, ".bmp" ones as 24-bit bitmaps).
struct SymbolPicture {
  std::string name;
  std::unique_ptr<Canvas> picture;
};
std::vector<SymbolPicture> symbol_pictures();

// Writes a file atomically; throws when it cannot.
void put_file(const std::string& path, const std::string& bytes);

}  // namespace cardgen
