// The game's pictures in the picture folder: the card sheets cut the way the card loader
// cuts them, masks, backs, the table and room environments with their "param.txt", chips,
// suit pictures and table symbols, in every texture-detail folder. The cut cards are also
// written as contact sheets (screenshots/cut_<style>.png) for a person to look at.
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/framework/artwork.h"

namespace {

using testsupport::Picture;

std::string bilder() { return sys::data_folder() + "bilder/"; }
std::string detail(int d) { return bilder() + std::to_string(d) + "/"; }

Picture jpeg(const std::string& path) {
  auto pic = artwork::decodejpeg(path);
  if (!pic) {
    ADD_FAILURE() << path << " is missing or no colour JPEG";
    return {};
  }
  return *pic;
}

// The cell of a sheet at (column, row), as the loader copies it.
Picture cut(const Picture& sheet, int col, int row, int cw, int ch) {
  Picture p;
  p.width = cw;
  p.height = ch;
  p.rgba.resize(size_t(cw) * size_t(ch) * 4);
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) std::copy_n(sheet.at(col * cw + x, row * ch + y), 4, p.at(x, y));
  return p;
}

// Mean absolute difference of two pictures of one size, 0..255.
double difference(const Picture& a, const Picture& b) {
  double sum = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    for (size_t k = 0; k < 3; ++k) sum += std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k]));
  return sum / double(a.rgba.size() / 4 * 3);
}

// Share of the pixels of two pictures of one size that differ clearly (more than JPEG noise).
double changed(const Picture& a, const Picture& b) {
  size_t n = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int most = 0;
    for (size_t k = 0; k < 3; ++k) most = std::max(most, std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])));
    n += most > 80 ? 1 : 0;
  }
  return double(n) / double(a.rgba.size() / 4);
}

// Share of pixels in the box (fractions of the picture) that `test` picks.
template <typename F>
double share(const Picture& p, double x0, double y0, double x1, double y1, F test) {
  int n = 0, hit = 0;
  for (int y = int(y0 * p.height); y < int(y1 * p.height); ++y)
    for (int x = int(x0 * p.width); x < int(x1 * p.width); ++x) {
      const uint8_t* q = p.at(x, y);
      ++n;
      hit += test(q[0], q[1], q[2]) ? 1 : 0;
    }
  return n ? double(hit) / n : 0;
}

bool reddish(int r, int g, int b) { return r > 150 && g < 90 && b < 90; }
bool greenish(int r, int g, int b) { return g > 90 && g > r + 40 && g > b + 30; }

struct Cell {
  int w, h;
};

// The card cell of a detail folder, taken from its first sheet.
Cell cell_of(int d) {
  const auto size = artwork::readjpeg(detail(d) + "kb0.dat");
  if (!size) return {0, 0};
  return {int(size->width / 4), int(size->height / 8)};
}

TEST(CardPictures, SheetsAreFourByEightCellsOfOneSizeInEveryDetailFolder) {
  int previous = 0;
  for (int d = 1; d <= 3; ++d) {
    SCOPED_TRACE("detail " + std::to_string(d));
    const Cell c = cell_of(d);
    ASSERT_GT(c.w, 40);
    // Lower detail, smaller pictures; the card keeps its proportions.
    EXPECT_GT(c.w, previous);
    previous = c.w;
    EXPECT_NEAR(double(c.h) / c.w, 290.0 / 178.0, 0.02);
    for (const char* name : {"kb0.dat", "kb1.dat", "kb2.dat", "kbp.dat"}) {
      SCOPED_TRACE(name);
      const auto s = artwork::readjpeg(detail(d) + name);
      ASSERT_TRUE(s) << "missing";
      EXPECT_EQ(s->components, 3);
      EXPECT_EQ(int(s->width), 4 * c.w) << "sheet width / 4 must be the cell";
      EXPECT_EQ(int(s->height), 8 * c.h) << "sheet height / 8 must be the cell";
    }
    // One-cell pictures: the joker, the plain face, the backs and their reflections.
    std::vector<std::string> one = {"j0.dat", "s0.jpg"};
    for (int k = 0; k <= 8; ++k) {
      one.push_back("h" + std::to_string(k) + ".jpg");
      one.push_back("hr" + std::to_string(k) + ".jpg");
    }
    for (const std::string& name : one) {
      SCOPED_TRACE(name);
      const auto s = artwork::readjpeg(detail(d) + name);
      ASSERT_TRUE(s) << "missing";
      EXPECT_EQ(int(s->width), c.w);
      EXPECT_EQ(int(s->height), c.h);
    }
  }
}

TEST(CardPictures, MasksAreTheRoundedCellOutline) {
  for (int d = 1; d <= 3; ++d) {
    for (const char* name : {"a.bmp", "ha.bmp"}) {
      SCOPED_TRACE(std::to_string(d) + "/" + name);
      const auto bytes = sys::read_file(detail(d) + name);
      ASSERT_TRUE(bytes) << "missing";
      // The loader rewrites a mask whose byte 2 is "8"; ours never qualify.
      EXPECT_NE(uint8_t((*bytes)[2]), 0x38);
      const auto mask = testsupport::read_bmp(detail(d) + name);
      ASSERT_TRUE(mask);
      const Cell c = cell_of(d);
      ASSERT_EQ(mask->width, c.w);
      ASSERT_EQ(mask->height, c.h);
      // Clear corners, solid middle and edges between the corners, grey throughout.
      for (auto [x, y] : {std::pair{0, 0}, std::pair{c.w - 1, 0}, std::pair{0, c.h - 1}, std::pair{c.w - 1, c.h - 1}})
        EXPECT_EQ(mask->at(x, y)[0], 0) << x << "," << y;
      for (auto [x, y] : {std::pair{c.w / 2, c.h / 2}, std::pair{c.w / 2, 0}, std::pair{0, c.h / 2}, std::pair{c.w - 1, c.h / 2}})
        EXPECT_EQ(mask->at(x, y)[0], 255) << x << "," << y;
      for (size_t i = 0; i < mask->rgba.size(); i += 4)
        ASSERT_TRUE(mask->rgba[i] == mask->rgba[i + 1] && mask->rgba[i] == mask->rgba[i + 2]);
    }
  }
}

// Every card of every style differs clearly from every other, even at the lowest detail;
// the backs too.
TEST(CardPictures, EveryCardAndEveryBackIsItsOwn) {
  const int d = 1;
  const Cell c = cell_of(d);
  ASSERT_GT(c.w, 0);
  for (const char* name : {"kb0.dat", "kb1.dat", "kb2.dat"}) {
    SCOPED_TRACE(name);
    const Picture sheet = jpeg(detail(d) + name);
    ASSERT_EQ(sheet.width, 4 * c.w);
    std::vector<Picture> cards;
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 4; ++col) cards.push_back(cut(sheet, col, row, c.w, c.h));
    for (size_t i = 0; i < cards.size(); ++i)
      for (size_t j = i + 1; j < cards.size(); ++j)
        EXPECT_GT(changed(cards[i], cards[j]), 0.01) << "cells " << i << " and " << j << " look alike";
  }
  std::vector<Picture> backs;
  for (int k = 0; k <= 8; ++k) backs.push_back(jpeg(detail(d) + "h" + std::to_string(k) + ".jpg"));
  for (size_t i = 0; i < backs.size(); ++i)
    for (size_t j = i + 1; j < backs.size(); ++j)
      EXPECT_GT(difference(backs[i], backs[j]), 30.0) << "backs " << i << " and " << j;
}

// The suits stand in the columns and the ranks in the rows the cutting rule expects:
// column 4 - suit, row 8 - rank code (ace on top, 7 at the bottom; the 2..6 in row 13 - r).
TEST(CardPictures, SuitsAndRanksStandWhereTheCuttingRuleLooks) {
  const int d = 2;
  const Cell c = cell_of(d);
  for (const char* name : {"kb0.dat", "kb1.dat", "kb2.dat"}) {
    SCOPED_TRACE(name);
    const Picture sheet = jpeg(detail(d) + name);
    for (int rank = 1; rank <= 8; ++rank)
      for (int suit = 1; suit <= 4; ++suit) {
        SCOPED_TRACE("suit " + std::to_string(suit) + " rank " + std::to_string(rank));
        const Picture card = cut(sheet, 4 - suit, 8 - rank, c.w, c.h);
        // The rank of the top-left index: hearts are red, leaves and spades green, clubs and acorns not.
        const double red = share(card, 0.02, 0.02, 0.27, 0.2, reddish);
        const double green = share(card, 0.02, 0.02, 0.27, 0.2, greenish);
        if (suit == 3)
          EXPECT_GT(red, 0.05);
        else
          EXPECT_LT(red, 0.01);
        if (suit == 2)
          EXPECT_GT(green, 0.05);
        else
          EXPECT_LT(green, 0.01);
        // Court cards fill their middle with a framed figure; the 7 leaves most of it blank.
        // Ink: anything clearly off the card's own face colour, taken at the top edge.
        const uint8_t* face = card.at(card.width / 2, card.height / 50);
        const auto inked = [&](int r, int g, int b) {
          return std::max({std::abs(r - face[0]), std::abs(g - face[1]), std::abs(b - face[2])}) > 14;
        };
        const double middle = share(card, 0.32, 0.1, 0.68, 0.9, inked);
        if (rank >= 4 && rank <= 6) {
          EXPECT_GT(middle, 0.7);
        }
        if (rank == 1) {
          EXPECT_LT(middle, 0.45);
        }
      }
  }
  // The French 2..6: the 2 in row 4 has the fewest pips, the 6 in row 0 the most.
  const Picture low = jpeg(detail(d) + "kbp.dat");
  ASSERT_EQ(low.width, 4 * c.w);
  double previous = 1;
  for (int row = 0; row <= 4; ++row) {
    const double ink = share(cut(low, 1, row, c.w, c.h), 0.3, 0.1, 0.7, 0.9, reddish);
    EXPECT_LT(ink, previous) << "row " << row;
    EXPECT_GT(ink, 0.01) << "row " << row;
    previous = ink;
  }
}

// "param.txt" as the table loader reads it: each key in a fixed order, searched from where
// the previous value ended, followed by exactly two characters forming a number.
std::map<std::string, int> readparam(const std::string& text) {
  static const char* keys[] = {"rund=",    "reflection=", "tbreite=", "thoehe=", "kbreite=",
                               "bbreite=", "bhoehe=",     "blight=",  "wbreite=", "whoehe=",
                               "wlight=",  "gray=",       "transparenz=", "ref_weg="};
  std::map<std::string, int> out;
  size_t at = 0;
  for (const char* key : keys) {
    const size_t found = text.find(key, at);
    if (found == std::string::npos || found + std::string(key).size() + 2 > text.size()) {
      ADD_FAILURE() << "no value for " << key;
      return out;
    }
    const size_t v = found + std::string(key).size();
    const std::string two = text.substr(v, 2);
    if (!std::isdigit(static_cast<unsigned char>(two[0])) || !std::isdigit(static_cast<unsigned char>(two[1]))) {
      ADD_FAILURE() << key << " is followed by '" << two << "'";
      return out;
    }
    out[key] = std::stoi(two);
    at = v + 2;
  }
  return out;
}

TEST(CardPictures, EveryTableAndRoomHasItsPicturesAndParameters) {
  const char* pictures[] = {"out.jpg", "tisch.jpg", "tisch2.jpg", "tisch3.jpg", "boden.jpg", "tischlm.jpg"};
  std::set<int> shapes;
  for (int d = 1; d <= 3; ++d)
    for (int n = 1; n <= 5; ++n) {
      const std::string env = detail(d) + "env" + std::to_string(n) + "/";
      SCOPED_TRACE(env);
      for (const char* p : pictures) {
        const auto s = artwork::readjpeg(env + p);
        ASSERT_TRUE(s) << p << " missing";
        EXPECT_EQ(s->components, 3);
        EXPECT_GE(s->width, 64u) << p;
      }
      const auto text = sys::read_file(env + "param.txt");
      ASSERT_TRUE(text) << "param.txt missing";
      const auto values = readparam(*text);
      ASSERT_EQ(values.size(), 14u);
      EXPECT_LE(values.at("rund="), 6) << "a shape the table drawing knows";
      EXPECT_LE(values.at("transparenz="), 99);
      EXPECT_LE(values.at("gray="), 99);
      EXPECT_GE(values.at("tbreite="), 1);
      EXPECT_GE(values.at("thoehe="), 1);
      EXPECT_GE(values.at("kbreite="), 1);
      shapes.insert(values.at("rund="));
      // The same table in every detail folder.
      if (d > 1) {
        EXPECT_EQ(*text, *sys::read_file(detail(1) + "env" + std::to_string(n) + "/param.txt"));
      }
    }
  EXPECT_GE(shapes.size(), 4u) << "the tables should not all have one shape";
  // Each table and each room looks different from the others.
  for (const char* p : pictures) {
    std::set<std::string> seen;
    for (int n = 1; n <= 5; ++n) seen.insert(*sys::read_file(detail(2) + "env" + std::to_string(n) + "/" + p));
    if (std::string(p) != "tischlm.jpg") {
      EXPECT_EQ(seen.size(), 5u) << p;
    }
  }
  for (int n = 1; n < 5; ++n)
    EXPECT_GT(difference(jpeg(detail(2) + "env" + std::to_string(n) + "/boden.jpg"),
                         jpeg(detail(2) + "env" + std::to_string(n + 1) + "/boden.jpg")),
              30.0)
        << "floors " << n << " and " << n + 1;
}

TEST(CardPictures, ChipsHoldFiveFacesSideBySide) {
  for (int d = 1; d <= 3; ++d)
    for (const char* name : {"chips.jpg", "chips_.jpg", "_echips.jpg", "chips2.jpg"}) {
      SCOPED_TRACE(std::to_string(d) + "/" + name);
      const auto s = artwork::readjpeg(detail(d) + name);
      ASSERT_TRUE(s) << "missing";
      EXPECT_EQ(s->width, 5 * s->height);
    }
  for (int d = 1; d <= 3; ++d)
    for (const char* name : {"chipk.jpg", "_echipk.jpg", "chipk2.jpg"}) {
      SCOPED_TRACE(std::to_string(d) + "/" + name);
      EXPECT_TRUE(artwork::readjpeg(detail(d) + name)) << "missing";
    }
}

TEST(CardPictures, SuitPicturesAndTableSymbolsAreThere) {
  std::set<std::string> seen;
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 4; ++k) {
      const std::string name = "f" + std::to_string(s) + std::to_string(k) + ".jpg";
      SCOPED_TRACE(name);
      const auto size = artwork::readjpeg(bilder() + name);
      ASSERT_TRUE(size) << "missing";
      EXPECT_EQ(size->width, size->height);
      seen.insert(*sys::read_file(bilder() + name));
    }
  EXPECT_EQ(seen.size(), 8u) << "every suit picture of its own";
  const char* symbols[] = {"aussetz", "ziehen", "r1", "r2", "f110", "f_fox", "f_karl", "f_dk", "f_karlx",
                           "f_dullefang", "f_sau", "f_hochzeit", "f_d", "f_f", "f_bd", "f_u", "f_o", "f_uo",
                           "f_tout", "f_u0", "f_u1", "f_u2", "f_u3", "f_u4", "f_u5", "logo1", "logo2",
                           "f_richtung1", "f_richtung2", "f_klopft", "f_schiebt",
                           // drawn by the framework's artwork tool
                           "dran", "f_x", "f_k", "f_w", "f_sie", "f_b", "f111", "f112"};
  seen.clear();
  for (const char* name : symbols) {
    SCOPED_TRACE(name);
    const auto size = artwork::readjpeg(bilder() + name + ".jpg");
    ASSERT_TRUE(size) << "missing";
    EXPECT_EQ(size->components, 3);
    seen.insert(*sys::read_file(bilder() + name + ".jpg"));
  }
  EXPECT_EQ(seen.size(), std::size(symbols)) << "a picture used twice";
  for (const char* name : {"logo3.bmp", "hl_tische.bmp", "hl_raeume.bmp", "hl_karten.bmp"}) {
    SCOPED_TRACE(name);
    const auto pic = testsupport::read_bmp(bilder() + name);
    ASSERT_TRUE(pic) << "missing or no 24-bit bitmap";
    if (std::string(name).starts_with("hl_")) {
      EXPECT_EQ(pic->width % 5, 0) << "a strip of five pictures";
    }
  }
}

// Contact sheets of the cut cards with the mask applied, on felt, for a person to look at:
// suits down, ranks across in the order A, 10, K, Q/O, J/U, 9, 8, 7.
TEST(CardPictures, ContactSheetsOfTheCutCards) {
  const int d = 3;
  const Cell c = cell_of(d);
  const auto mask = testsupport::read_bmp(detail(d) + "a.bmp");
  ASSERT_TRUE(mask);
  const char* names[] = {"french", "bavarian", "german"};
  for (int style = 0; style < 3; ++style) {
    const Picture sheet = jpeg(detail(d) + "kb" + std::to_string(style) + ".dat");
    ASSERT_EQ(sheet.width, 4 * c.w);
    const int gap = 8;
    Picture out;
    out.width = 8 * (c.w + gap) + gap;
    out.height = 5 * (c.h + gap) + gap;
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) {
        uint8_t* p = out.at(x, y);
        p[0] = 29, p[1] = 90, p[2] = 54, p[3] = 255;
      }
    const auto place = [&](const Picture& card, int col, int row) {
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
          uint8_t* p = out.at(gap + col * (c.w + gap) + x, gap + row * (c.h + gap) + y);
          const int a = mask->at(x, y)[0];
          for (int k = 0; k < 3; ++k) p[k] = uint8_t((card.at(x, y)[k] * a + p[k] * (255 - a)) / 255);
        }
    };
    const int order[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    for (int suit = 1; suit <= 4; ++suit)
      for (int i = 0; i < 8; ++i) place(cut(sheet, 4 - suit, 8 - order[i], c.w, c.h), i, suit - 1);
    for (int k = 0; k < 8; ++k) place(jpeg(detail(d) + "h" + std::to_string(k) + ".jpg"), k, 4);
    ASSERT_TRUE(testsupport::write_png(std::string("screenshots/cut_") + names[style] + ".png", out));
  }
}

}  // namespace
