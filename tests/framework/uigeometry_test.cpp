// Where glyphs and panels go, without GL: the surface a panel gets, its corners and
// texture bands, the blur behind it, and the glyph quads of the bitmap fonts.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/kvxlife.h"
#include "framework/ui.h"
#include "framework/uigeometry.h"

namespace {

using ui::kUnit;
using ui::TSurfacePlan;
using ui::TSurfaceScene;

// Calls plansurface with corners of 25 x 25 and defaults for the rest. The order differs: here
// mode comes before alpha and depth, in plansurface it comes last.
TSurfacePlan plan(float x, float y, float w, float h, const TSurfaceScene& scene = {}, int32_t style = 0,
                  int32_t mode = 5, float alpha = 1.0f, int32_t depth = 0) {
  return ui::plansurface(style, 25, 25, x, y, w, h, alpha, depth, mode, scene);
}

// Style 0 leaves the choice to plansurface, which decides by the panel's place and size and by the
// scene. Quality 4 changes the texture but not the style. Where a panel's top moves, its bottom
// edge stays: 150 + 300 = 450 becomes 195 + 255 = 450.
TEST(Panels, StyleZeroChoosesTheSurfaceFromThePanel) {
  TSurfaceScene message;
  message.messagedialog = true;
  TSurfaceScene tall;
  tall.tallpanel = true;
  TSurfaceScene quality4;
  quality4.quality = 4;
  const struct {
    const char* what;
    float x, y, w, h;
    TSurfaceScene scene;
    int32_t style, texture;
    float cornerw, cornerh, top, height;
  } cases[] = {
      {"small box", 300, 100, 20, 10, {}, 1, 1, 5, 5, 100, 10},
      {"strip at the bottom", 100, 580, 300, 20, {}, 9, 9, 20, 20, 580, 20},
      {"strip at the top", 100, 0, 300, 20, {}, 9, 9, 38, 18, 0, 20},
      {"strip ending at 34", 100, 14, 300, 20, {}, 9, 9, 38, 18, 14, 20},
      {"small strip at the bottom", 100, 580, 100, 20, {}, 1, 1, 5, 5, 580, 20},
      {"panel", 200, 150, 400, 300, {}, 10, 8, 80, 70, 195, 255},
      {"low panel", 200, 150, 400, 150, {}, 10, 8, 80, 70, 150, 150},
      {"panel, quality 4", 200, 150, 400, 300, quality4, 10, 10, 80, 70, 195, 255},
      {"tall panel", 200, 100, 400, 390, {}, 10, 8, 80, 70, 93, 397},
      {"game list", 200, 150, 400, 300, tall, 10, 8, 80, 70, 143, 307},
      {"message box, left", 100, 150, 400, 300, message, 10, 8, 80, 70, 179, 271},
      {"message box, right", 320, 150, 400, 300, message, 10, 8, 80, 70, 143, 307},
      {"large dialog", 50, 50, 700, 500, {}, 0, 8, 25, 25, 50, 500},
      {"large dialog, quality 4", 50, 50, 700, 500, quality4, 0, 0, 25, 25, 50, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TSurfacePlan p = plan(c.x, c.y, c.w, c.h, c.scene);
    EXPECT_EQ(p.style, c.style);
    EXPECT_EQ(p.texture, c.texture);
    EXPECT_FLOAT_EQ(p.cornerw, c.cornerw);
    EXPECT_FLOAT_EQ(p.cornerh, c.cornerh);
    EXPECT_FLOAT_EQ(p.y, c.top);
    EXPECT_FLOAT_EQ(p.height, c.height);
    // The small box is drawn in a single pass from its corner. The other styles chosen here take
    // two passes around the panel's centre.
    EXPECT_EQ(p.passes, c.style == 1 ? 1 : 2);
    EXPECT_EQ(p.centred, c.style != 1);
  }
}

// The panel's alpha also drives the slide: the further it has faded in, the nearer it is to its
// final place. A panel at the right edge gets a positive slide, one at the left edge a negative
// one.
TEST(Panels, ASidePanelSlidesInFromItsEdge) {
  TSurfaceScene scene;
  scene.sidepanel = true;
  scene.aspect = 16.0 / 9.0;
  const TSurfacePlan right = plan(450, 50, 350, 400, scene, 0, 7, 0.5f);
  EXPECT_EQ(right.style, 8);
  EXPECT_FLOAT_EQ(right.cornerw, 100);
  EXPECT_FLOAT_EQ(right.cornerh, 120);
  EXPECT_FLOAT_EQ(right.slide, 351);  // round(0.5 x 1.1 x 639)
  // The slide is already part of x: 450 + 351 = 801.
  EXPECT_FLOAT_EQ(right.x, 801);
  EXPECT_FLOAT_EQ(right.y, -10);
  EXPECT_FLOAT_EQ(right.width, 270);  // 360 / (16/9 x 3/4)
  EXPECT_FLOAT_EQ(right.height, 620);
  EXPECT_TRUE(right.stretchmiddle);
  const TSurfacePlan left = plan(0, 50, 300, 400, scene, 0, 7, 0.5f);
  EXPECT_FLOAT_EQ(left.slide, -351);
  EXPECT_FLOAT_EQ(plan(450, 50, 350, 400, scene, 0, 7, 1.0f).slide, 0);  // fully faded in
}

TEST(Panels, TheBlurBehindAPanelIsInsetAndCutToTheScreen) {
  TSurfaceScene scene;
  scene.glversion = 45;
  const TSurfacePlan panel = plan(200, 150, 400, 300, scene);
  // These numbers start from the moved panel, whose top is 195 and not 150. The inset is 6 at each
  // side and 8 above and below: 400 - 12 = 388 and 255 - 16 = 239.
  ASSERT_TRUE(panel.blur);
  EXPECT_FLOAT_EQ(panel.bx, 206);
  EXPECT_FLOAT_EQ(panel.by, 203);
  EXPECT_FLOAT_EQ(panel.bw, 388);
  EXPECT_FLOAT_EQ(panel.bh, 239);
  // A strip has a smaller inset, 3 all round, so 14 of its 20 units of height remain.
  const TSurfacePlan strip = plan(100, 580, 300, 20, scene);
  EXPECT_FLOAT_EQ(strip.bx, 103);
  EXPECT_FLOAT_EQ(strip.by, 583);
  EXPECT_FLOAT_EQ(strip.bw, 294);
  EXPECT_FLOAT_EQ(strip.bh, 14);
  // Inset by 6, the blur would start at -14 and be 288 wide. Cutting it at 0 takes 14 off the
  // width, not just off the start, which leaves 274. The height is cut as well, from 134 to 99.
  const TSurfacePlan off = plan(-20, 500, 300, 150, scene);
  EXPECT_FLOAT_EQ(off.bx, 0);
  EXPECT_FLOAT_EQ(off.bw, 274);
  EXPECT_FLOAT_EQ(off.by, 508);
  EXPECT_FLOAT_EQ(off.bh, 99);
  // Only with quality 3 or more and OpenGL 2.0 or newer, and never for a given style.
  scene.glversion = 19;
  EXPECT_FALSE(plan(200, 150, 400, 300, scene).blur);
  // The version is set back first, so that the low quality alone switches the blur off. In the
  // same way quality returns to 3 before the given style is tried.
  scene.glversion = 45;
  scene.quality = 2;
  EXPECT_FALSE(plan(200, 150, 400, 300, scene).blur);
  scene.quality = 3;
  // Style 10 is what style 0 picks for this very panel, so it is the caller's choice of style that
  // rules the blur out, not the look of the panel.
  EXPECT_FALSE(plan(200, 150, 400, 300, scene, 10).blur);
}

TEST(Panels, GivenStylesAndTheirModes) {
  const TSurfacePlan hint = plan(10, 10, 200, 40, {}, 3, 1);
  EXPECT_EQ(hint.style, 3);
  EXPECT_FLOAT_EQ(hint.u, kUnit * 1.45f);
  // The shift leads to the panel's centre: half of 200 to the right and half of 40 downwards,
  // hence the minus sign, both in the enlarged unit u.
  EXPECT_FLOAT_EQ(hint.shiftx, 100 * kUnit * 1.45f);
  EXPECT_FLOAT_EQ(hint.shifty, -20 * kUnit * 1.45f);
  EXPECT_FALSE(hint.fontswitch);
  EXPECT_TRUE(plan(10, 10, 200, 40, {}, 3, 2).fontswitch);
  const TSurfacePlan plain = plan(10, 10, 200, 40, {}, 11, 0);
  EXPECT_EQ(plain.passes, 1);
  EXPECT_FALSE(plain.centred);
  EXPECT_FLOAT_EQ(plain.shiftx, 0);
  // Depths 1 and 2 move the surface by the same amount in opposite directions.
  EXPECT_FLOAT_EQ(plan(10, 10, 200, 40, {}, 4, 0, 1, 1).depthshift, 0.0025f);
  EXPECT_FLOAT_EQ(plan(10, 10, 200, 40, {}, 4, 0, 1, 2).depthshift, -0.0025f);
  TSurfaceScene best;
  best.quality = 5;
  // Quality 5 does without the second pass, which is why the loop over its alpha ends at 4.
  EXPECT_EQ(plan(10, 10, 200, 40, best, 4, 0).passes, 1);
  // Indexed by quality: the second pass keeps 0.8 up to quality 2 and then gets weaker.
  const float second[] = {0.8f, 0.8f, 0.8f, 0.5f, 0.3f};
  for (int q = 0; q <= 4; ++q) {
    TSurfaceScene s;
    s.quality = q;
    EXPECT_FLOAT_EQ(plan(10, 10, 200, 40, s, 4, 0).secondalpha, second[q]) << q;
  }
}

// The plan is filled in by hand to test ninepiece alone. It returns four grid lines each way,
// measured from the panel's centre: the left edge is at -200, and a corner of 80 ends at -120. At
// 4:3 the corner width is not corrected.
TEST(Panels, CornersKeepTheirSizeUntilThePanelIsTooSmall) {
  TSurfacePlan p;
  p.style = 10;
  p.cornerw = 80;
  p.cornerh = 70;
  p.width = 400;
  p.height = 300;
  auto q = ui::ninepiece(p, 4.0 / 3.0);
  EXPECT_FLOAT_EQ(q.x[0], -200 * kUnit);
  EXPECT_FLOAT_EQ(q.x[1], -120 * kUnit);
  EXPECT_FLOAT_EQ(q.x[2], 120 * kUnit);
  EXPECT_FLOAT_EQ(q.y[1], -80 * kUnit);
  EXPECT_FLOAT_EQ(q.y[3], 150 * kUnit);
  // Both inner lines sample the middle of the picture, so the space between the corners repeats
  // that one line of texels.
  EXPECT_EQ(q.s, (std::array<float, 4>{0, 0.5f, 0.5f, 1}));
  EXPECT_EQ(q.t, (std::array<float, 4>{0, 0.5f, 0.5f, 1}));
  // Wide screens narrow the corners: 80 / (16/9 x 3/4) = 60 units.
  EXPECT_NEAR(ui::ninepiece(p, 16.0 / 9.0).x[1], -140 * kUnit, 1e-7);
  // Narrower than two corners: the corners shrink and keep their shape.
  p.width = 100;
  // Two corners of 80 do not fit into 100, so each becomes 50 wide. The height shrinks by the same
  // factor: 70 x 50 / 80 = 43.75.
  q = ui::ninepiece(p, 4.0 / 3.0);
  EXPECT_FLOAT_EQ(q.x[1], 0);
  EXPECT_NEAR(q.y[1], (-150 + 43.75) * kUnit, 1e-7);
  // The width is set back, so now the height alone is too small. The corner height falls to 50 and
  // the width follows: 80 x 50 / 70, about 57.
  p.width = 400;
  p.height = 100;
  q = ui::ninepiece(p, 4.0 / 3.0);
  EXPECT_FLOAT_EQ(q.y[1], 0);
  EXPECT_NEAR(q.x[1], (-200 + 80.0 * 50 / 70) * kUnit, 1e-7);
  p.stretchmiddle = true;
  EXPECT_FLOAT_EQ(ui::ninepiece(p, 4.0 / 3.0).s[2], 2.0f / 3.0f);
}

// One picture serves both strips: the bottom strip takes t from 0.5 to 1, the top strip 0 to 0.5.
// They also differ in s, where the bottom strip stretches the band from 0.2 to 0.8 and the top
// strip the middle line.
TEST(Panels, StripsUseHalfOfTheirPicture) {
  TSurfacePlan bottom = plan(100, 580, 300, 20);
  auto q = ui::ninepiece(bottom, 4.0 / 3.0);
  EXPECT_EQ(q.t, (std::array<float, 4>{0.5f, 0.75f, 0.75f, 1}));
  EXPECT_EQ(q.s, (std::array<float, 4>{0, 0.2f, 0.8f, 1}));
  EXPECT_FLOAT_EQ(q.y[1], 0);   // 20 x 20 corners on a strip 20 high: half the height
  // Unlike the corners of style 10, these do not shrink in proportion: the height is halved to 10
  // while the width stays 20, so -150 + 20 = -130.
  EXPECT_FLOAT_EQ(q.x[1], -130 * kUnit);
  const TSurfacePlan top = plan(100, 0, 300, 20);
  q = ui::ninepiece(top, 4.0 / 3.0);
  EXPECT_EQ(q.t, (std::array<float, 4>{0, 0.25f, 0.25f, 0.5f}));
  EXPECT_EQ(q.s, (std::array<float, 4>{0, 0.5f, 0.5f, 1}));
}

// More quality means more steps. Each step lies further from the centre and is fainter than the
// one before, down to a tenth of the alpha passed in. The steps marked grab have fixed places, so
// quality 4 grabs at the same ones as quality 3.
TEST(Panels, TheBlurSpiralsOutAndFades) {
  const struct {
    int quality;
    size_t steps;
    std::vector<size_t> grabs;
  } cases[] = {{3, 6, {0, 2, 5}}, {4, 8, {0, 2, 5}}, {5, 12, {0, 2, 5, 8, 11}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    const auto steps = ui::blursteps(c.quality, 0.8f);
    // Must hold before the rest runs, since back() on an empty list is undefined.
    ASSERT_EQ(steps.size(), c.steps);
    std::vector<size_t> grabs;
    for (size_t i = 0; i < steps.size(); ++i)
      if (steps[i].grab) grabs.push_back(i);
    EXPECT_EQ(grabs, c.grabs);
    EXPECT_NEAR(steps.back().alpha, 0.1f * 0.8f, 1e-6);
    for (size_t i = 1; i < steps.size(); ++i) {
      EXPECT_LT(steps[i].alpha, steps[i - 1].alpha);
      EXPECT_GT(std::hypot(steps[i].ds, steps[i].dt), std::hypot(steps[i - 1].ds, steps[i - 1].dt));
    }
  }
  const auto first = ui::blursteps(3, 1.0f)[0];  // angle 2.3 x 2 pi / 6, radius u x 1.4667 x 0.95 x 0.8
  const double radius = kUnit * (4.0 / 6 + 0.8) * (6 / 24.0 + 0.7) * 0.8, angle = 2.3 * 2 * M_PI / 6;
  // The angle goes into sin for ds and into cos for dt. The radius comes to about 1.115 units.
  EXPECT_NEAR(first.ds, std::sin(angle) * radius, 1e-7);
  EXPECT_NEAR(first.dt, std::cos(angle) * radius, 1e-7);
}

// Fills the global font state with made-up names and widths, so glyphgeometry can be tested
// without loading a font. The state is shared by all tests, hence the reset both before and after
// each one.
class Glyphs : public testing::Test {
 protected:
  void SetUp() override {
    korvex::reset_for_test();
    // Fonts 1 and 2 share a texture, and -1 marks a font that was not built.
    ui::fonts().fonttex = {60, 61, 61, 63, -1, -1};
    // All glyphs are 50 wide except for "A", so that a width taken from the wrong glyph or font
    // shows in the results.
    for (auto& f : ui::fonts().fontwidth) f.fill(50);
    ui::fonts().fontwidth[1]['A'] = 80;
    ui::fonts().fontwidth[0]['A'] = 70;
  }
  void TearDown() override { korvex::reset_for_test(); }
  static constexpr float kSize = 1.08f / 4.1f;
};

TEST_F(Glyphs, AGlyphSamplesItsCellOfTheGrid) {
  ui::fonts().curfont = 1;
  const auto g = ui::glyphgeometry('A', kSize, false);
  ASSERT_TRUE(g);
  // 'A' (65) stands in column 1, row 4 from the top, that is row 11 from the bottom.
  EXPECT_NEAR(g->s0, 0.062383033 - 0.1 * g->tw, 1e-7);
  // The cell starts at 11 x 0.0625 = 0.6875, and 4 percent of the glyph's height is taken off,
  // which gives 0.68515.
  EXPECT_NEAR(g->t0, 11 * 0.0625 - 0.04 * 0.94 * 0.0625, 1e-7);
  EXPECT_NEAR(g->th, 0.94 * 0.0625, 1e-7);
  // The last factor is the glyph's width of 80 as a fraction of 100. The widened result, about
  // 0.0563, also sets the left margin in s0.
  EXPECT_NEAR(g->tw, 1.2 * 0.94 * 0.062383033 * 0.8, 1e-7);
  const auto b = ui::glyphgeometry('B', kSize, false);
  EXPECT_NEAR(g->qw / b->qw, 80.0 / 50.0, 1e-5);  // the quad is as wide as the glyph's width says
  EXPECT_FLOAT_EQ(g->qh, b->qh);
  EXPECT_GT(g->advance, b->advance);
  // In Rummy the rows are a little lower.
  EXPECT_NEAR(ui::glyphgeometry('A', kSize, true)->t0, 11 * 0.062383033 - 0.04 * 0.94 * 0.062383033, 1e-7);
}

// Font 0 shows small letters as reduced capitals. The glyph, its cell and its width come from the
// capital: "a" starts from the 70 of "A", not from its own 50, and is then scaled by 0.85 and
// widened by 1.1.
TEST_F(Glyphs, SmallCapitalsDrawTheCapitalSmaller) {
  ui::fonts().curfont = 0;
  const auto capital = ui::glyphgeometry('A', kSize, false);
  const auto small = ui::glyphgeometry('a', kSize, false);
  ASSERT_TRUE(capital && small);
  EXPECT_FALSE(capital->smallcap);
  EXPECT_TRUE(small->smallcap);
  EXPECT_EQ(small->c, 'A');
  EXPECT_FLOAT_EQ(small->qh, capital->qh * 0.85f);
  EXPECT_NEAR(small->qw, capital->qw * 0.85 * 1.1, 1e-6);
  EXPECT_FLOAT_EQ(small->s0, capital->s0);
  const struct {
    int lower, upper;
  } letters[] = {{0xE4, 0xC4}, {0xFC, 0xDC}, {0xE0, 0xC0}};
  for (const auto& l : letters) EXPECT_EQ(ui::glyphgeometry(l.lower, kSize, false)->c, l.upper) << l.lower;
  // Taking off 0x20 here would give 0xDF, which is ß and no capital of ÿ.
  EXPECT_EQ(ui::glyphgeometry(0xFF, kSize, false)->c, 0xFF);  // ÿ stays
  // The suit symbols (152..159, where cp1252 has š, œ and ž) and ÷ keep their glyph and size.
  for (const int c : {152, 154, 155, 156, 158, 159, 247}) {
    const auto g = ui::glyphgeometry(c, kSize, false);
    EXPECT_EQ(g->c, c) << c;
    EXPECT_FALSE(g->smallcap) << c;
  }
  // The same letter in font 1 keeps its own shape, so small capitals belong to the font and not to
  // the character.
  ui::fonts().curfont = 1;
  EXPECT_FALSE(ui::glyphgeometry('a', kSize, false)->smallcap);
}

TEST_F(Glyphs, LineBreaksAndFontsNeverBuiltDrawNothing) {
  ui::fonts().curfont = 1;
  EXPECT_FALSE(ui::glyphgeometry(10, kSize, false));
  EXPECT_FALSE(ui::glyphgeometry(13, kSize, false));
  // A blank still gets a geometry, unlike the line breaks, so the text moves on behind it.
  EXPECT_TRUE(ui::glyphgeometry(' ', kSize, false));
  ui::fonts().curfont = 4;
  EXPECT_FALSE(ui::glyphgeometry('A', kSize, false));
}

// Font 3 is given the size and scale of font 0, and "B" is 50 wide in both, so the lift is what
// remains of the difference in dy. It grows with the glyph's scale s.
TEST_F(Glyphs, TheLiftOfFontZeroRaisesItsGlyphs) {
  ui::fonts().curfont = 0;
  const auto raised = ui::glyphgeometry('B', kSize, false);
  ui::fonts().curfont = 3;
  ui::fonts().fontsize[3] = ui::fonts().fontsize[0];
  ui::fonts().fontscale[3] = ui::fonts().fontscale[0];
  const auto level = ui::glyphgeometry('B', kSize, false);
  EXPECT_NEAR(raised->dy - level->dy, 0.8 / 639 * raised->s, 1e-7);
}

}  // namespace
