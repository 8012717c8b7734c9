// rovi_cardgen <data folder> [<contact sheet folder>]: draws the game's card faces, backs,
// table and room environments, chips and table symbols into <data folder>/bilder/, and,
// when asked, contact sheets of the faces and backs as PNG files for a person to look at.
//
// What it writes (d = texture detail 1, 2, 3; lower detail = smaller pictures; the card
// cell is 96 x 156, 136 x 222 and 178 x 290 pixels):
//
//   bilder/<d>/kb0.dat, kb1.dat, kb2.dat  card sheets (JPEG despite the name) of the
//       French, "Bayerisch" and "Deutsch" faces: 4 columns x 8 rows of equal cells, sheet
//       4 cells wide and 8 high. Column 4 - s holds suit s (1 clubs/acorns in the right
//       column, 2 spades/leaves, 3 hearts, 4 diamonds/bells in the left one); row 8 - r,
//       counted from 0 at the top, holds rank code r (1 = 7, 2 = 8, 3 = 9, 4 = jack/Unter,
//       5 = queen/Ober, 6 = king, 7 = 10, 8 = ace/Sau): the ace in row 0, the 7 in row 7.
//       Corner indices: French B, D, K, A (Bube, Dame, Koenig, As) in the four tournament
//       colours; German U, O, K, A. Court cards are our own figures: double-ended busts
//       in the French and "Deutsch" faces, full-length figures in "Bayerisch". Each face
//       stands in the part of its cell's width that the table shows (French 0.05 to 0.94,
//       "Bayerisch" 0.105 to 0.895, "Deutsch" 0.04 to 0.95), on its own face colour.
//   bilder/<d>/kbp.dat  the French 2 to 6 on the same cells and columns: rank code
//       r = 9..13 (2..6) in row 13 - r (the 6 in row 0, the 2 in row 4); rows 5 to 7 hold
//       plain faces, so the sheet has the first sheet's size.
//   bilder/<d>/j0.dat   the joker, one cell.
//   bilder/<d>/a.bmp    alpha mask of one cell (24-bit grey, first byte = alpha): the
//       rounded card outline.
//   bilder/<d>/s0.jpg   the plain face, one cell.
//   bilder/<d>/h0.jpg .. h8.jpg, ha.bmp, hr0.jpg .. hr8.jpg  nine backs of one cell, their
//       mask, and the backs as the polished table mirrors them.
//   bilder/<d>/env1 .. env5/  table and room n: out.jpg (room, side view), boden.jpg
//       (floor, view from above), tisch.jpg (table top / wooden ring), tisch2.jpg (felt of
//       the oval table), tisch3.jpg (edge, rail or cloth), tischlm.jpg (light map) and
//       param.txt: the keys rund= reflection= tbreite= thoehe= kbreite= bbreite= bhoehe=
//       blight= wbreite= whoehe= wlight= gray= transparenz= ref_weg= in this order, each
//       followed by exactly two decimal digits, one key per line (CR LF).
//   bilder/<d>/chips.jpg, chips_.jpg, chipk.jpg, _echips.jpg, _echipk.jpg, chips2.jpg,
//       chipk2.jpg  chip faces (five faces side by side, rank r in the cell from (r - 1)/5
//       to r/5 across) and edge strips of the standard chips, the cent coins and the
//       markers.
//   bilder/f11.jpg .. f14.jpg, f21.jpg .. f24.jpg  suit pictures: style 1 French, style 2
//       German, k = suit 1..4.
//   bilder/ symbol pictures: aussetz.jpg, ziehen.jpg, r1.jpg, r2.jpg, f110.jpg, the
//       announcement pictures f_*.jpg, logo1.jpg, logo2.jpg, logo3.bmp and the option
//       strips hl_tische.bmp, hl_raeume.bmp, hl_karten.bmp (five pictures side by side).
//
// Every picture is drawn from code with cairo and the DejaVu fonts; the output depends on
// nothing else, so every run writes the same bytes.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/sys/files.h"
#include "tools/artgen/fonts.h"
#include "tools/cardgen/cardgen.h"

namespace {

using cardgen::Canvas;
using cardgen::put_file;
using cardgen::Style;

struct Detail {
  int cellw, cellh;
};
constexpr Detail kDetails[3] = {{96, 156}, {136, 222}, {178, 290}};

std::string asfolder(std::string path) {
  if (path.back() != '/') path += '/';
  return path;
}

void make_dirs(const std::string& folder) {
  if (!sys::make_dirs(folder)) throw std::runtime_error("cannot make " + folder);
}

void put_jpeg(const std::string& path, const Canvas& c, int quality = 90) {
  put_file(path, artgen::jpeg_bytes(c, quality));
}

// A sheet of 4 x 8 cells; `cell` gives the card of (column, row) or nothing for a plain face.
template <typename F>
std::unique_ptr<Canvas> sheet(const Detail& d, F cell) {
  auto s = std::make_unique<Canvas>(4 * d.cellw, 8 * d.cellh);
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 4; ++col) {
      std::unique_ptr<Canvas> card = cell(col, row);
      if (!card) card = cardgen::plain_face(d.cellw, d.cellh);
      cairo_set_source_surface(s->cr(), card->surface(), col * d.cellw, row * d.cellh);
      cairo_paint(s->cr());
    }
  return s;
}

void put_cards(const std::string& folder, const Detail& d) {
  for (Style style : {Style::French, Style::Bavarian, Style::German}) {
    auto s = sheet(d, [&](int col, int row) { return cardgen::sheet_face(style, 4 - col, 8 - row, d.cellw, d.cellh); });
    put_jpeg(folder + "kb" + std::to_string(static_cast<int>(style)) + ".dat", *s, 92);
  }
  auto low = sheet(d, [&](int col, int row) -> std::unique_ptr<Canvas> {
    if (row > 4) return nullptr;
    return cardgen::sheet_face(Style::French, 4 - col, 13 - row, d.cellw, d.cellh);
  });
  put_jpeg(folder + "kbp.dat", *low, 92);
  put_jpeg(folder + "j0.dat", *cardgen::joker_face(d.cellw, d.cellh), 92);
  put_jpeg(folder + "s0.jpg", *cardgen::plain_face(d.cellw, d.cellh), 92);
  const auto mask = cardgen::card_mask(d.cellw, d.cellh);
  put_file(folder + "a.bmp", artgen::mask_bytes(*mask));
  put_file(folder + "ha.bmp", artgen::mask_bytes(*mask));
  for (int k = 0; k < 9; ++k) {
    const auto back = cardgen::card_back(k, d.cellw, d.cellh);
    put_jpeg(folder + "h" + std::to_string(k) + ".jpg", *back, 92);
    put_jpeg(folder + "hr" + std::to_string(k) + ".jpg", *cardgen::back_reflection(*back), 85);
  }
}

void put_environments(const std::string& folder, int detail) {
  for (int n = 1; n <= 5; ++n) {
    const std::string env = folder + "env" + std::to_string(n) + "/";
    make_dirs(env);
    const cardgen::EnvPictures e = cardgen::environment(n, detail);
    put_jpeg(env + "out.jpg", *e.out, 88);
    put_jpeg(env + "boden.jpg", *e.boden, 88);
    put_jpeg(env + "tisch.jpg", *e.tisch, 88);
    put_jpeg(env + "tisch2.jpg", *e.tisch2, 88);
    put_jpeg(env + "tisch3.jpg", *e.tisch3, 88);
    put_jpeg(env + "tischlm.jpg", *e.tischlm, 90);
    put_file(env + "param.txt", e.param);
  }
}

void put_chips(const std::string& folder) {
  using cardgen::ChipSet;
  put_jpeg(folder + "chips.jpg", *cardgen::chip_faces(ChipSet::Standard));
  put_jpeg(folder + "chips_.jpg", *cardgen::chip_faces(ChipSet::StandardReverse));
  put_jpeg(folder + "chipk.jpg", *cardgen::chip_edge(ChipSet::Standard));
  put_jpeg(folder + "_echips.jpg", *cardgen::chip_faces(ChipSet::Cent));
  put_jpeg(folder + "_echipk.jpg", *cardgen::chip_edge(ChipSet::Cent));
  put_jpeg(folder + "chips2.jpg", *cardgen::chip_faces(ChipSet::Marker));
  put_jpeg(folder + "chipk2.jpg", *cardgen::chip_edge(ChipSet::Marker));
}

// A contact sheet: the cards of a sheet cut by the cutting rule, with their rounded
// outline, on felt; ranks across in playing order, suits down.
void put_contact(const std::string& path, const std::vector<std::unique_ptr<Canvas>>& cards, int columns) {
  const int w = cards.front()->width(), h = cards.front()->height(), gap = 10;
  const int rows = static_cast<int>((cards.size() + columns - 1) / columns);
  Canvas out(columns * (w + gap) + gap, rows * (h + gap) + gap);
  artgen::set_rgb(out.cr(), artgen::hex("#1d5a36"));
  cairo_paint(out.cr());
  const auto mask = cardgen::card_mask(w, h);
  for (size_t i = 0; i < cards.size(); ++i) {
    const int x = gap + static_cast<int>(i % columns) * (w + gap), y = gap + static_cast<int>(i / columns) * (h + gap);
    cairo_set_source_surface(out.cr(), cards[i]->surface(), x, y);
    cairo_mask_surface(out.cr(), mask->surface(), x, y);
  }
  cairo_surface_flush(out.surface());
  if (cairo_surface_write_to_png(out.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

void put_contacts(const std::string& folder, const std::vector<cardgen::SymbolPicture>& symbols) {
  make_dirs(folder);
  const Detail& d = kDetails[2];
  static const int order[8] = {8, 7, 6, 5, 4, 3, 2, 1};  // A, 10, K, O/D, U/B, 9, 8, 7
  const char* names[3] = {"cards_french.png", "cards_bavarian.png", "cards_german.png"};
  for (Style style : {Style::French, Style::Bavarian, Style::German}) {
    std::vector<std::unique_ptr<Canvas>> cards;
    for (int suit = 1; suit <= 4; ++suit)
      for (int r : order) cards.push_back(cardgen::card_face(style, suit, r, d.cellw, d.cellh));
    put_contact(folder + names[static_cast<int>(style)], cards, 8);
  }
  // Each style as it shows in a hand on a 1280 x 720 table: cards 60 x 98 pixels, drawn
  // from the largest cells and scaled down, overlapping so that only the index shows.
  {
    const int cw = 60, ch = 98, step = 24, gap = 12;
    Canvas hand(gap + 8 * 4 * step + cw + 4 * gap, 3 * (ch + gap) + gap);
    artgen::set_rgb(hand.cr(), artgen::hex("#1d5a36"));
    cairo_paint(hand.cr());
    const auto mask = cardgen::card_mask(d.cellw, d.cellh);
    for (Style style : {Style::French, Style::Bavarian, Style::German}) {
      int x = gap;
      for (int suit = 1; suit <= 4; ++suit, x += gap)
        for (int r : order) {
          const auto card = cardgen::card_face(style, suit, r, d.cellw, d.cellh);
          cairo_save(hand.cr());
          cairo_translate(hand.cr(), x, gap + static_cast<int>(style) * (ch + gap));
          cairo_scale(hand.cr(), double(cw) / d.cellw, double(ch) / d.cellh);
          cairo_set_source_surface(hand.cr(), card->surface(), 0, 0);
          cairo_pattern_set_filter(cairo_get_source(hand.cr()), CAIRO_FILTER_GOOD);
          cairo_mask_surface(hand.cr(), mask->surface(), 0, 0);
          cairo_restore(hand.cr());
          x += step;
        }
    }
    cairo_surface_flush(hand.surface());
    if (cairo_surface_write_to_png(hand.surface(), (folder + "cards_in_hand.png").c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write the hand sheet");
  }
  // Court cards and aces at twice the largest size, to judge the details.
  {
    std::vector<std::unique_ptr<Canvas>> close;
    for (Style style : {Style::French, Style::Bavarian, Style::German})
      for (int r : {6, 5, 4, 8}) close.push_back(cardgen::card_face(style, style == Style::French ? 3 : 2, r, 356, 580));
    put_contact(folder + "cards_closeup.png", close, 6);
  }
  std::vector<std::unique_ptr<Canvas>> backs;
  for (int k = 0; k < 9; ++k) backs.push_back(cardgen::card_back(k, d.cellw, d.cellh));
  put_contact(folder + "cards_backs.png", backs, 9);

  // The five environments, one row each: room, floor, top, felt, edge, light map; then
  // the suit pictures and the symbols.
  const int t = 160, gap = 8;
  Canvas env(6 * (t + gap) + gap, 5 * (t + gap) + gap + 2 * (64 + gap) + 3 * (80 + gap));
  artgen::set_rgb(env.cr(), artgen::hex("#202020"));
  cairo_paint(env.cr());
  const auto tile = [&](const Canvas& pic, double x, double y, double w, double h) {
    cairo_save(env.cr());
    cairo_translate(env.cr(), x, y);
    cairo_scale(env.cr(), w / pic.width(), h / pic.height());
    cairo_set_source_surface(env.cr(), pic.surface(), 0, 0);
    cairo_paint(env.cr());
    cairo_restore(env.cr());
  };
  for (int n = 1; n <= 5; ++n) {
    const cardgen::EnvPictures e = cardgen::environment(n, 2);
    const Canvas* row[6] = {e.out.get(), e.boden.get(), e.tisch.get(), e.tisch2.get(), e.tisch3.get(), e.tischlm.get()};
    for (int k = 0; k < 6; ++k) tile(*row[k], gap + k * (t + gap), gap + (n - 1) * (t + gap), t, t);
  }
  const int y0 = gap + 5 * (t + gap);
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 4; ++k) tile(*cardgen::suit_picture(s, k, 128), gap + ((s - 1) * 4 + k - 1) * (64 + gap), y0, 64, 64);
  tile(*cardgen::table_strip(), gap, y0 + 64 + gap, 320, 64 * 0.75);
  tile(*cardgen::room_strip(), gap + 330, y0 + 64 + gap, 320, 64 * 0.75);
  // The symbols, at most 80 pixels each way.
  int sx = gap, sy = y0 + 2 * (64 + gap);
  for (const auto& s : symbols) {
    const double k = std::min(80.0 / s.picture->width(), 80.0 / s.picture->height());
    const double w = s.picture->width() * k, h = s.picture->height() * k;
    if (sx + w > env.width()) sx = gap, sy += 80 + gap;
    tile(*s.picture, sx, sy, w, h);
    sx += static_cast<int>(w) + gap;
  }
  cairo_surface_flush(env.surface());
  if (cairo_surface_write_to_png(env.surface(), (folder + "tables_rooms.png").c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write the environment sheet");
}

}  // namespace

namespace cardgen {

void put_file(const std::string& path, const std::string& bytes) {
  if (!sys::write_file_atomic(path, bytes)) throw std::runtime_error("cannot write " + path);
}

}  // namespace cardgen

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: rovi_cardgen <data folder> [<contact sheet folder>]\n");
    return 2;
  }
  try {
    const std::string bilder = asfolder(argv[1]) + "bilder/";
    make_dirs(bilder);
    for (int d = 1; d <= 3; ++d) {
      const std::string folder = bilder + std::to_string(d) + "/";
      make_dirs(folder);
      put_cards(folder, kDetails[d - 1]);
      put_environments(folder, d);
      put_chips(folder);
    }
    for (int style = 1; style <= 2; ++style)
      for (int k = 1; k <= 4; ++k)
        put_jpeg(bilder + "f" + std::to_string(style) + std::to_string(k) + ".jpg", *cardgen::suit_picture(style, k, 128));
    const auto symbols = cardgen::symbol_pictures();
    for (const auto& s : symbols) {
      if (s.name.ends_with(".bmp"))
        put_file(bilder + s.name, artgen::bmp_bytes(*s.picture, artgen::hex("#000000")));
      else
        put_jpeg(bilder + s.name, *s.picture);
    }
    if (argc == 3) put_contacts(asfolder(argv[2]), symbols);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rovi_cardgen: %s\n", e.what());
    return 1;
  }
  artgen::close_fonts();
  return 0;
}
