// The glyph grids and the framework font against the places the drawing code samples.
// A glyph of width w (hundredths) is shown from a window that starts 0.1 of its width
// left of the column (columns 0.062383033 apart), is 1.2 x 0.94 x 0.062383033 x w / 100
// wide and 0.94 of a row high, reaching 0.04 of its height below the row. So every ink
// pixel must lie in exactly one window (else it is cut off or shows beside another
// glyph), and every character the fonts can show needs ink and a width.
#include <cctype>
#include <cmath>
#include <vector>

#include "tests/framework/artwork.h"

namespace {

using artwork::kInk;

struct Window {
  double x0, y0, x1, y1;  // pixels, y from the top
};

Window glyph_window(int c, int w, int size) {
  const double pitch = 0.062383033, h = 0.0625;
  const double tw = 1.2 * 0.94 * pitch * w / 100.0, th = 0.94 * h;
  const double s0 = (c % 16) * pitch - 0.1 * tw, t0 = (15 - c / 16) * h - 0.04 * th;
  return {s0 * size, (1 - (t0 + th)) * size, (s0 + tw) * size, (1 - t0) * size};
}

bool inside(const Window& r, double x, double y) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }

// Calls f(pixel) for the pixels of the picture whose centres lie in the window.
template <typename F>
void each_pixel(const testsupport::Picture& pic, const Window& r, F f) {
  for (int y = std::max(0, static_cast<int>(std::floor(r.y0))); y < std::min(pic.height, static_cast<int>(std::ceil(r.y1))); ++y)
    for (int x = std::max(0, static_cast<int>(std::floor(r.x0))); x < std::min(pic.width, static_cast<int>(std::ceil(r.x1))); ++x)
      if (inside(r, x + 0.5, y + 0.5)) f(pic.at(x, y));
}

struct GridFont {
  const char* file;
  int block;
  bool smallcaps;
};
const GridFont kGrids[] = {{"font1", 0, true}, {"font2", 1, false}, {"font3", 3, true}};

// Characters drawn from a grid: all from 31 up, except 137 and 138 (framework symbols).
bool drawn_from_grid(int c) { return c >= 31 && c != 137 && c != 138; }

TEST(FontGrids, EveryInkPixelLiesInExactlyOneGlyphWindow) {
  const auto widths = artwork::widths();
  for (const GridFont& f : kGrids) {
    SCOPED_TRACE(f.file);
    const auto pic = artwork::masked(f.file);
    ASSERT_GT(pic.width, 0);
    std::vector<Window> windows;
    for (int c = 0; c < 256; ++c)
      if (drawn_from_grid(c) && widths[f.block][c] > 0) windows.push_back(glyph_window(c, widths[f.block][c], pic.width));
    int stray = 0, shared = 0;
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0; x < pic.width; ++x) {
        if (pic.at(x, y)[3] <= kInk) continue;
        int n = 0;
        for (const Window& r : windows) n += inside(r, x + 0.5, y + 0.5);
        if (n == 0 && ++stray <= 5) ADD_FAILURE() << "ink outside every window at " << x << "," << y;
        if (n > 1 && ++shared <= 5) ADD_FAILURE() << "ink in two windows at " << x << "," << y;
      }
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(shared, 0);
  }
}

TEST(FontGrids, EveryShownCharacterHasInkAndAWidth) {
  const auto widths = artwork::widths();
  for (const GridFont& f : kGrids) {
    SCOPED_TRACE(f.file);
    const auto pic = artwork::masked(f.file);
    ASSERT_GT(pic.width, 0);
    for (int c = 33; c < 256; ++c) {
      if (!drawn_from_grid(c) || c == 127 || c == 129 || c == 141 || c == 143 || c == 144 || c == 160) continue;
      const int w = widths[f.block][c];
      ASSERT_GT(w, 0) << "character " << c;
      const Window r = glyph_window(c, w, pic.width);
      int ink = 0;
      each_pixel(pic, r, [&](const uint8_t* p) { ink += p[3] > kInk; });
      EXPECT_GT(ink, 3) << "character " << c << " has no glyph";
    }
    // Blanks have room but no ink.
    for (int c : {32, 160}) {
      int ink = 0;
      each_pixel(pic, glyph_window(c, widths[f.block][c], pic.width), [&](const uint8_t* p) { ink += p[3] > kInk; });
      EXPECT_EQ(ink, 0) << "blank " << c;
    }
  }
}

TEST(FontGrids, WidthsAreTheAdvancesOfTheGlyphsDrawn) {
  // The drawing code starts a glyph 0.056 of its window right of the window's left edge
  // and moves on by 0.756 of the window: the ink of a letter or digit should end about
  // there, less its right side bearing. The body of the glyph is what counts, not the
  // faint edge of its shadow.
  constexpr int kBody = 160;
  const auto widths = artwork::widths();
  for (const GridFont& f : kGrids) {
    SCOPED_TRACE(f.file);
    const auto pic = artwork::masked(f.file);
    ASSERT_GT(pic.width, 0);
    double sum = 0;
    int n = 0;
    for (int c = '0'; c <= 'z'; ++c) {
      if (!std::isalnum(c)) continue;
      const Window r = glyph_window(c, widths[f.block][c], pic.width);
      const double tw = r.x1 - r.x0, pen = r.x0 + 0.056 * tw, advance = 0.756 * tw;
      double right = pen;
      for (int y = std::max(0, static_cast<int>(r.y0)); y < std::min(pic.height, static_cast<int>(std::ceil(r.y1))); ++y)
        for (int x = std::max(0, static_cast<int>(r.x0)); x < std::min(pic.width, static_cast<int>(std::ceil(r.x1))); ++x)
          if (pic.at(x, y)[3] > kBody) right = std::max(right, x + 1.0);
      const double ratio = (right - pen) / advance;
      EXPECT_GT(ratio, 0.6) << static_cast<char>(c);
      EXPECT_LT(ratio, 1.3) << static_cast<char>(c);
      sum += ratio;
      ++n;
    }
    // On the whole the ink ends just short of the advance.
    EXPECT_GT(sum / n, 0.88);
    EXPECT_LT(sum / n, 1.06);
  }
}

TEST(FontGrids, SmallCapitalsAreMeasuredAsTheCapitalsTheyShow) {
  // The drawing code shows a small capital as its capital, 0.85 high and 1.1 x wider:
  // 0.935 of the capital's advance.
  const auto widths = artwork::widths();
  for (const GridFont& f : kGrids) {
    if (!f.smallcaps) continue;
    SCOPED_TRACE(f.file);
    for (int c = 0; c < 256; ++c) {
      const bool lower = (c >= 'a' && c <= 'z') || (c >= 224 && c <= 254 && c != 247);
      if (!lower) continue;
      EXPECT_EQ(widths[f.block][c], std::lround(0.935 * widths[f.block][c - 32])) << c;
    }
  }
}

// Share of the ink of a glyph whose colour leans to the given channel.
double share(const testsupport::Picture& pic, const Window& r, int channel) {
  int ink = 0, leaning = 0;
  each_pixel(pic, r, [&](const uint8_t* p) {
    if (p[3] < 200) return;
    ++ink;
    const int others = channel == 0 ? std::max(p[1], p[2]) : std::max(p[0], p[2]);
    leaning += p[channel] > others + 60;
  });
  return ink ? static_cast<double>(leaning) / ink : 0;
}

TEST(FontGrids, SuitsStandAtTheirCharacters) {
  // 152..155 French clubs, spades, hearts, diamonds; 156..159 acorns, leaves, hearts, bells.
  const auto widths = artwork::widths();
  for (const GridFont& f : kGrids) {
    SCOPED_TRACE(f.file);
    const auto pic = artwork::masked(f.file);
    ASSERT_GT(pic.width, 0);
    auto win = [&](int c) { return glyph_window(c, widths[f.block][c], pic.width); };
    for (int c : {154, 155, 158}) EXPECT_GT(share(pic, win(c), 0), 0.4) << c << " should be red";
    for (int c : {152, 153}) EXPECT_LT(share(pic, win(c), 0), 0.05) << c << " should be black";
    EXPECT_GT(share(pic, win(157), 1), 0.4) << "leaves should be green";
    EXPECT_LT(share(pic, win('A'), 0), 0.05) << "letters are not red";
  }
}

// The framework font: glyph g sampled from (col x 0.062 + 0.003, row x 0.12 + 0.034),
// rows counted from the bottom, 0.048 wide and 0.11111 high.
Window symbol_window(int g, int w, int h) {
  const double s0 = (g % 16) * 0.062 + 0.003, t0 = (7 - g / 16) * 0.12 + 0.034;
  return {s0 * w, (1 - (t0 + 0.11111)) * h, (s0 + 0.048) * w, (1 - t0) * h};
}

TEST(SymbolFont, SymbolsLieInTheCellsTheIconCodesAskFor) {
  const auto pic = artwork::masked("font");
  ASSERT_GT(pic.width, 0);
  std::vector<Window> cells;
  for (int g = 0; g < 128; ++g) cells.push_back(symbol_window(g, pic.width, pic.height));
  // No ink where no cell is sampled.
  int stray = 0;
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      if (pic.at(x, y)[3] > kInk) {
        bool in = false;
        for (const Window& r : cells) in |= inside(r, x + 0.5, y + 0.5);
        stray += !in;
      }
  EXPECT_EQ(stray, 0);
  auto ink = [&](int g) {
    int n = 0;
    each_pixel(pic, cells[g], [&](const uint8_t* p) { n += p[3] > kInk; });
    return n;
  };
  // Glyph 0 stands for every control character without a symbol: it must stay blank.
  EXPECT_EQ(ink(0), 0);
  // The glyphs the icon codes 1..8, 11, 14..23, 28, 29 and the characters 137, 138 reach.
  for (int g : {109, 110, 111, 100, 107, 98, 102, 119, 124, 125, 126, 127, 94, 95, 105, 120, 121, 122, 123, 33, 34, 106})
    EXPECT_GT(ink(g), 40) << "glyph " << g;
  // The arrows of picture selectors point the two ways: a triangle has its broad base,
  // and most of its ink, on the side away from its tip.
  auto left_half = [&](int g) {
    Window r = cells[g];
    r.x1 = (r.x0 + r.x1) / 2;
    int n = 0;
    each_pixel(pic, r, [&](const uint8_t* p) { n += p[3] > kInk; });
    return n;
  };
  const int left_half_33 = left_half(33), left_half_34 = left_half(34);
  EXPECT_LT(left_half_34, left_half_33) << "glyph 34 (icon 29) points left, glyph 33 (icon 28) right";
}

}  // namespace
