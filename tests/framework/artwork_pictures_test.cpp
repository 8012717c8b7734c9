// The element sheet, the surfaces and the level strip against the places the drawing
// code samples them.
#include <cmath>

#include "tests/framework/artwork.h"

namespace {

using artwork::kInk;

struct Area {
  double s0, t0, s1, t1;  // texture units, t = 0 at the picture's bottom
};

// Calls f(pixel) for every pixel of an area (texture units).
template <typename F>
void each_in(const testsupport::Picture& pic, const Area& a, F f) {
  for (int y = 0; y < pic.height; ++y) {
    const double t = 1 - (y + 0.5) / pic.height;
    if (t < a.t0 || t >= a.t1) continue;
    for (int x = 0; x < pic.width; ++x) {
      const double s = (x + 0.5) / pic.width;
      if (s >= a.s0 && s < a.s1) f(pic.at(x, y));
    }
  }
}

// Counts the pixels of an area whose alpha is above `alpha`.
int count(const testsupport::Picture& pic, const Area& a, int alpha) {
  int n = 0;
  each_in(pic, a, [&](const uint8_t* p) { n += p[3] > alpha; });
  return n;
}

// Mean brightness of the solid pixels of an area.
double brightness(const testsupport::Picture& pic, const Area& a) {
  double sum = 0;
  int n = 0;
  each_in(pic, a, [&](const uint8_t* p) {
    if (p[3] < 200) return;
    sum += p[0] + p[1] + p[2];
    ++n;
  });
  return n ? sum / n : 0;
}

// What a sprite of cell n shows: row 0 from the top fifth, rows 1..4 from the fifths
// counted from the bottom, cell 1 four columns wide.
Area cell(int n) {
  const double cs = (n % 8) * 0.125, ct = (n / 8) * 0.2, cw = n == 1 ? 0.5 : 0.125;
  double t0 = ct - 0.195;
  if (t0 < 0) t0 += 1;
  return {cs + 0.002, t0, cs + 0.002 + 0.9801 * cw, t0 + 0.9801 * 0.2};
}

TEST(ElementSheet, CellsTheDrawingCodeUsesHavePictures) {
  const auto sheet = artwork::masked("elem");
  ASSERT_GT(sheet.width, 0);
  // The cells of the picture slots and of the button styles.
  for (int n : {0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 21, 24, 25, 26, 27, 30, 32, 33, 34, 35, 36})
    EXPECT_GT(count(sheet, cell(n), kInk), 200) << "cell " << n;
  // A checked box differs from an empty one.
  EXPECT_NE(brightness(sheet, cell(6)), brightness(sheet, cell(7)));
}

TEST(ElementSheet, FixedPartsAreWhereTheirRoutinesLook) {
  const auto sheet = artwork::masked("elem");
  ASSERT_GT(sheet.width, 0);
  // The scroll thumb: s 0.625..0.75, t 0.4..0.8, solid down its middle.
  EXPECT_GT(count(sheet, {0.68, 0.41, 0.70, 0.79}, 200), 0.9 * sheet.width * 0.02 * sheet.height * 0.38);
  // The turning marker: column 5, bottom fifth, a face in each half.
  EXPECT_GT(count(sheet, {0.625, 0.0, 0.75, 0.1}, 128), 500);
  EXPECT_GT(count(sheet, {0.625, 0.1, 0.75, 0.2}, 128), 500);
  // Frame strips: top and left light, bottom and right dark, all solid.
  const Area top{0.8875, 0.22, 0.9675, 0.38}, bottom{0.8875, 0.42, 0.9675, 0.58};
  const Area left{0.7625, 0.42, 0.8425, 0.58}, right{0.7625, 0.22, 0.8425, 0.38};
  for (const Area& a : {top, bottom, left, right}) EXPECT_EQ(count(sheet, a, 250), count(sheet, a, -1));
  EXPECT_GT(brightness(sheet, top), brightness(sheet, bottom) + 60);
  EXPECT_GT(brightness(sheet, left), brightness(sheet, right) + 60);
  // The title gloss: column 6, the lowest eighth, light.
  EXPECT_GT(brightness(sheet, {0.7525, 0.0025, 0.875, 0.125}), 600);
  // The top edge of a row-0 cell samples the picture's bottom row (t 0.001, repeated):
  // it must be clear there, or every top-row sprite gets a stray line.
  EXPECT_EQ(count(sheet, {0, 0, 1, 0.002}, kInk), 0);
}

TEST(Surfaces, MiddleLinesArePlainSoThatStretchingShowsNoStreaks) {
  // Edges and middle of a panel stretch the texture's middle row and column.
  for (int n = 0; n < 12; ++n) {
    SCOPED_TRACE(n);
    const auto pic = artwork::masked("surface" + std::to_string(n));
    ASSERT_GT(pic.width, 0);
    // Along the middle column from a quarter to three quarters of the height, and the
    // middle row likewise, every pixel equals the centre one.
    auto same = [](const uint8_t* a, const uint8_t* b) {
      for (int i = 0; i < 4; ++i)
        if (std::abs(a[i] - b[i]) > 2) return false;
      return true;
    };
    const int cx = pic.width / 2, cy = pic.height / 2;
    // Surface 9 holds two strips, one in each half: check the middle of each.
    const bool two = n == 9;
    for (int half = 0; half < (two ? 2 : 1); ++half) {
      const int y_mid = two ? pic.height / 4 + half * pic.height / 2 : cy;
      const uint8_t* centre = pic.at(cx, y_mid);
      const int span = two ? pic.height / 8 : pic.height / 4;
      for (int y = y_mid - span; y < y_mid + span; ++y) EXPECT_TRUE(same(pic.at(cx, y), centre)) << "y " << y;
      for (int x = pic.width / 4; x < 3 * pic.width / 4; ++x) EXPECT_TRUE(same(pic.at(x, y_mid), centre)) << "x " << x;
    }
    // The outermost corner pixel is clear: panels have rounded corners.
    EXPECT_EQ(pic.at(0, 0)[3], 0);
  }
}

TEST(LevelStrip, PicturesLightMoreBarsFromLevelToLevel) {
  // Six pictures: 1..3 in the upper half, 4..6 in the lower, a third of the width each.
  const auto pic = artwork::masked("detail");
  ASSERT_GT(pic.width, 0);
  int before = -1;
  for (int level = 1; level <= 6; ++level) {
    const int col = (level - 1) % 3;
    const double t0 = level <= 3 ? 0.5 : 0.0;
    int lit = 0;
    each_in(pic, {col / 3.0, t0, (col + 1) / 3.0, t0 + 0.5},
            [&](const uint8_t* p) { lit += p[3] > 200 && p[0] > 180 && p[1] > 140; });
    EXPECT_GT(lit, before) << "level " << level;
    before = lit;
  }
}

}  // namespace
