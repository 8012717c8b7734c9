// Sprites, glyphs and panels drawn on a real GL context and read back pixel by pixel; and
// two screenshots for a person to look at (build folder, screenshots/).
#include <gtest/gtest.h>

#include <cmath>

#include "framework/gl/uidraw.h"
#include "framework/uigeometry.h"
#include "platform/sys/errors.h"
#include "tests/framework/glscene.h"

namespace {

using glscene::grab;
using glscene::kHeight;
using glscene::kWidth;
using glscene::pixel;
using glscene::topixel;
using picfiles::Rgb;
using testsupport::Picture;

// Colour of sheet cell n.
Rgb cellcolour(int n) { return {static_cast<uint8_t>(40 + 5 * n), static_cast<uint8_t>(220 - 4 * n), static_cast<uint8_t>(n % 2 ? 200 : 30)}; }

// An element sheet of 8 x 5 cells, 32 x 64 pixels each. Seen from the top, the bands are
// the cell rows 0, 4, 3, 2, 1: row 0 is sampled through the texture's repeat.
Rgb sheetpaint(int x, int y) {
  const int column = x / 32, band = y / 64;
  const int row = band == 0 ? 0 : 5 - band;
  return cellcolour(8 * row + column);
}

void expectnear(const Rgb& seen, const Rgb& want, int tolerance = 3) {
  for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(seen[k], want[k], tolerance) << "channel " << k;
}

class Sprites : public glscene::GLScene {
 protected:
  int32_t load(const std::string& name, int w, int h, const picfiles::Paint& paint, uint8_t alpha = 0) {
    int32_t tex = 0;
    return app().loadtexture(tex, put(name, picfiles::bmp(w, h, paint)), 0, alpha, 0);
  }
  void sheet() { app().elemtex = load("sheet.bmp", 256, 320, sheetpaint); }
  // A sprite with the ordinary arguments: normal blending, step 1, alpha 1.
  void sprite(int32_t p, int x, int y, int w, int h, int state = 0, uint8_t mode = 0, float alpha = 1.0f) {
    app().drawsprite({.picture = p, .x = x, .y = y, .width = w, .height = h, .state = state, .mode = mode,
                     .alpha = alpha});
  }
  // Horizontal centre of the pixels in row `y` that are brighter than the background.
  static double centroid(const Picture& pic, int y) {
    double sum = 0, weight = 0;
    for (int x = 0; x < kWidth; ++x) {
      const double v = pic.at(x, y)[1];
      sum += v * x;
      weight += v;
    }
    return weight > 0 ? sum / weight : -1;
  }
};

TEST_F(Sprites, APictureCoversItsRectangleUpright) {
  setup();
  // Quarters: red top left, green top right, blue bottom left, yellow bottom right.
  const int32_t tex = load("q.bmp", 4, 4, [](int x, int y) {
    return y < 2 ? (x < 2 ? Rgb{250, 0, 0} : Rgb{0, 250, 0}) : (x < 2 ? Rgb{0, 0, 250} : Rgb{250, 250, 0});
  });
  sprite(tex, 200, 150, 400, 200);
  const Picture pic = grab();
  expectnear(pixel(pic, 300, 200), {250, 0, 0});
  expectnear(pixel(pic, 500, 200), {0, 250, 0});
  expectnear(pixel(pic, 300, 300), {0, 0, 250});
  expectnear(pixel(pic, 500, 300), {250, 250, 0});
  // Nothing outside, and the edges where the rectangle says.
  for (const auto& [x, y] : {std::pair{195, 250}, {605, 250}, {400, 145}, {400, 355}})
    expectnear(pixel(pic, x, y), {0, 0, 0});
  double left = 0, top = 0, right = 0, bottom = 0;
  topixel(200, 150, left, top);
  topixel(600, 350, right, bottom);
  int first = -1, last = -1;
  const int row = static_cast<int>((top + bottom) / 2);
  for (int x = 0; x < kWidth; ++x)
    if (pic.at(x, row)[0] > 100) {
      if (first < 0) first = x;
      last = x;
    }
  EXPECT_NEAR(first, left, 2.0);
  EXPECT_NEAR(last, right, 2.0);
}

TEST_F(Sprites, PointerAndPressShiftTheSprite) {
  setup();
  const int32_t tex = load("g.bmp", 2, 2, picfiles::solid(Rgb{0, 250, 0}));
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  topixel(0, 0, x0, y0);
  topixel(0.0025 * 637, 0, x1, y1);
  const double px = x1 - x0;  // pixels of a 0.0025 shift
  const struct {
    int state;
    float step;
    uint8_t mode;
    double dx;
  } cases[] = {{0, 1, 0, 0}, {1, 1, 0, -px}, {2, 1, 0, px}, {2, 0.00001f, 0, 0}, {1, 1, 1, 0}};
  glClear(GL_COLOR_BUFFER_BIT);
  sprite(tex, 200, 200, 100, 100);
  const double rest = centroid(grab(), 250);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    glClear(GL_COLOR_BUFFER_BIT);
    app().drawsprite({.picture = tex, .x = 200, .y = 200, .width = 100, .height = 100, .state = c.state, .step = c.step,
                     .mode = c.mode});
    EXPECT_NEAR(centroid(grab(), 250) - rest, c.dx, 0.75);  // edges land on whole pixels
  }
}

TEST_F(Sprites, CellsSampleTheirBandOfTheElementSheet) {
  setup();
  sheet();
  // Picture 13: column 5 of the bottom fifth.
  sprite(13, 100, 100, 160, 160);
  // Picture 1: four cells wide, the top fifth.
  sprite(1, 100, 300, 400, 100);
  // Picture 35: row 4, the second fifth from the top.
  sprite(35, 300, 100, 100, 100);
  Picture pic = grab();
  expectnear(pixel(pic, 180, 180), cellcolour(13));
  for (int i = 0; i < 4; ++i) expectnear(pixel(pic, 150 + 100 * i, 350), cellcolour(1 + i));
  expectnear(pixel(pic, 350, 150), cellcolour(35));
  // The turning marker shows the lower half of its cell band: picture 5 samples t 0..0.1,
  // which is column 5 of the bottom fifth.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  sprite(5, 100, 100, 160, 160, 0, 4);
  pic = grab();
  expectnear(pixel(pic, 180, 180), cellcolour(13));
}

TEST_F(Sprites, UntexturedQuads) {
  setup(0.5f);
  app().appopt.colours[korvex::TKVXOptions::elementbg] = {0.0f, 0.0f, 1.0f, 0.5f};
  sprite(korvex::pic_white, 50, 50, 100, 100);
  sprite(korvex::pic_highlight, 200, 50, 100, 100, 0, 0, 0.125f);  // fades to nothing
  sprite(korvex::pic_highlight, 350, 50, 100, 100);
  sprite(korvex::pic_dark, 500, 50, 200, 200);
  sprite(korvex::pic_caret, 50, 300, 200, 50);
  app().drawsprite({.picture = korvex::pic_white, .x = 350, .y = 300, .width = 100, .height = 100, .flat = 1,
                   .blend = 0.8f});  // flat: (b, 0, 0)
  const Picture pic = grab();
  expectnear(pixel(pic, 100, 100), {185, 185, 185}, 2);  // 0.45 white over grey
  expectnear(pixel(pic, 250, 100), {128, 128, 128}, 1);
  expectnear(pixel(pic, 400, 100), {199, 199, 199}, 2);
  // The shade is most opaque at its top left.
  const Rgb topleft = pixel(pic, 510, 60), bottomright = pixel(pic, 690, 240);
  EXPECT_GT(topleft[2], bottomright[2] + 30);
  EXPECT_LT(topleft[0], bottomright[0] - 30);
  // The caret is a white bar a tenth of its box wide, at the box's left.
  expectnear(pixel(pic, 60, 325), {255, 255, 255});
  expectnear(pixel(pic, 80, 325), {128, 128, 128}, 1);
  expectnear(pixel(pic, 400, 350), {204, 0, 0}, 2);
}

TEST_F(Sprites, AThumbKeepsItsCapsAndStretchesItsMiddle) {
  setup();
  // Column 5 of the sheet: red up to t 0.48, green to 0.72, blue above.
  const int32_t tex = load("thumb.bmp", 64, 100, [](int, int y) {
    const double t = 1.0 - (y + 0.5) / 100.0;
    return t < 0.48 ? Rgb{250, 0, 0} : t < 0.72 ? Rgb{0, 250, 0} : Rgb{0, 0, 250};
  });
  app().elemtex = tex;
  app().elempics[korvex::TKVXApplication::kThumbPicture] = 5;
  app().drawthumb(5, 100, 100, 40, 100, 0, 0, 1.0f);
  app().drawthumb(5, 200, 100, 40, 10, 0, 0, 1.0f);
  app().drawthumb(korvex::pic_highlight, 300, 100, 40, 100, 0, 0, 1.0f);
  const Picture pic = grab();
  expectnear(pixel(pic, 120, 102.5), {0, 0, 250}, 20);
  expectnear(pixel(pic, 120, 150), {0, 250, 0}, 20);
  expectnear(pixel(pic, 120, 197.5), {250, 0, 0}, 20);
  // Ten units high: two caps and nothing between.
  expectnear(pixel(pic, 220, 102.5), {0, 0, 250}, 20);
  expectnear(pixel(pic, 220, 107.5), {250, 0, 0}, 20);
  expectnear(pixel(pic, 320, 150), {0, 0, 102}, 2);
}

TEST_F(Sprites, StripCellsShowTheirRowOfTheStrip) {
  setup();
  const Rgb topleft{200, 0, 0}, topright{0, 200, 0}, bottomleft{0, 0, 200}, bottomright{200, 200, 0};
  const int32_t tex = load("strip.bmp", 8, 8, [&](int x, int y) {
    return y < 4 ? (x < 4 ? topleft : topright) : (x < 4 ? bottomleft : bottomright);
  });
  app().drawstripcell(tex, 100, 100, 100, 100, 0, 0.5f, 1.0f, 1.0f, 1);
  app().drawstripcell(tex, 300, 100, 100, 100, 0, 0.0f, 0.5f, 1.0f, 2);
  app().drawstripcell(tex, 500, 100, 100, 100, 0, 0.0f, 1.0f, 1.0f, 0);
  const Picture pic = grab();
  expectnear(pixel(pic, 150, 150), bottomright);
  expectnear(pixel(pic, 350, 150), topleft);
  expectnear(pixel(pic, 525, 125), topleft);
  expectnear(pixel(pic, 575, 175), bottomright);
  EXPECT_THROW(app().drawstripcell(-1, 0, 0, 10, 10, 0, 0, 1, 1, 0), sys::RangeError);
}

// Bright (or, for the red font, red) pixels inside and outside a pixel box.
struct Ink {
  int inside = 0, outside = 0;
};
Ink ink(const Picture& pic, double x0, double y0, double x1, double y1, bool red) {
  Ink n;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t* p = pic.at(x, y);
      const bool lit = red ? p[0] > 120 && p[1] < 90 : p[0] > 120 && p[1] > 120 && p[2] > 120;
      if (!lit) continue;
      const bool in = x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1;
      (in ? n.inside : n.outside) += 1;
    }
  return n;
}

// Pixel box of the next glyph quad at the current model view.
void glyphbox(const ui::TGlyph& g, double& x0, double& y0, double& x1, double& y1) {
  GLdouble model[16], proj[16];
  GLint view[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, view);
  GLdouble ax = 0, ay = 0, bx = 0, by = 0, z = 0;
  gluProject(g.dx, g.dy, 0, model, proj, view, &ax, &ay, &z);
  gluProject(g.dx + g.qw, g.dy + g.qh, 0, model, proj, view, &bx, &by, &z);
  x0 = ax;
  x1 = bx;
  y0 = kHeight - by;
  y1 = kHeight - ay;
}

class GlyphDrawing : public Sprites {
 protected:
  void SetUp() override {
    Sprites::SetUp();
    setup();
    ui::loadfontsandsurfaces(app());
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_LIGHTING);
  }
  static constexpr float kBig = 1.08f * 3.0f / 4.1f;  // text of scale 3
};

TEST_F(GlyphDrawing, AGlyphInksItsQuadAndMovesTheOriginOn) {
  for (const int font : {2, 1}) {
    SCOPED_TRACE(font);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ui::fonts().curfont = font;
    app().setorigin(100, 100);
    const auto g = ui::glyphgeometry('H', kBig, false);
    ASSERT_TRUE(g);
    double x0, y0, x1, y1;
    glyphbox(*g, x0, y0, x1, y1);
    ui::drawglyph(app(), 'H', 1.0f, 0, kBig);
    Picture pic = grab();
    const Ink first = ink(pic, x0, y0, x1, y1, font == 1);
    EXPECT_GT(first.inside, 150);
    EXPECT_EQ(first.outside, 0);
    // The second glyph stands right of the first, in its own box.
    double u0, v0, u1, v1;
    glyphbox(*g, u0, v0, u1, v1);
    EXPECT_GT(u0, x0 + (x1 - x0) * 0.5);
    glClear(GL_COLOR_BUFFER_BIT);
    ui::drawglyph(app(), 'H', 1.0f, 0, kBig);
    pic = grab();
    const Ink second = ink(pic, u0, v0, u1, v1, font == 1);
    EXPECT_NEAR(second.inside, first.inside, first.inside / 5);
    EXPECT_EQ(second.outside, 0);
  }
}

TEST_F(GlyphDrawing, LineBreaksAndUnbuiltFontsDrawNothingAndStay) {
  ui::fonts().curfont = 2;
  app().setorigin(100, 100);
  GLdouble before[16], after[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, before);
  ui::drawglyph(app(), 13, 1.0f, 0, kBig);
  ui::drawglyph(app(), 10, 1.0f, 0, kBig);
  ui::fonts().curfont = 5;
  ui::drawglyph(app(), 'H', 1.0f, 0, kBig);
  glGetDoublev(GL_MODELVIEW_MATRIX, after);
  EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
  const Picture pic = grab();
  EXPECT_EQ(ink(pic, 0, 0, 0, 0, false).outside, 0);
}

class PanelDrawing : public Sprites {
 protected:
  // Twelve surfaces of their own colour, each with quarters of four shades.
  void SetUp() override {
    Sprites::SetUp();
    setup();
    for (int n = 0; n < ui::kSurfaces; ++n)
      ui::fonts().surface[static_cast<size_t>(n)] = load("s" + std::to_string(n) + ".bmp", 16, 16, [n](int x, int y) {
        return Rgb{static_cast<uint8_t>(20 * n), static_cast<uint8_t>(x < 8 ? 60 : 120), static_cast<uint8_t>(y < 8 ? 200 : 100)};
      });
  }
  Rgb middle(int n) { return {static_cast<uint8_t>(20 * n), 90, 150}; }  // the four shades blended
  // A pixel of surface n: its red says which surface it is.
  static void expectsurface(const Rgb& seen, int n) {
    EXPECT_NEAR(seen[0], 20 * n, 3);
    EXPECT_GE(seen[1], 58);
    EXPECT_GE(seen[2], 98);
  }
  Picture panel(int32_t style, float x, float y, float w, float h, int32_t mode = 5) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    EXPECT_TRUE(ui::drawsurface(app(), style, 25, 25, x, y, w, h, 1.0f, 0, mode));
    return grab();
  }
};

TEST_F(PanelDrawing, StyleZeroPanelsGetTheirSurface) {
  // A box of 20 x 10 is surface 1; a strip at y 580 surface 9; a dialog panel surface 10,
  // drawn with surface 8 below 3-D detail 4.
  app().appopt.detail3d = 3;
  expectsurface(pixel(panel(0, 300, 100, 20, 10), 310, 105), 1);
  expectsurface(pixel(panel(0, 100, 580, 300, 20), 250, 590), 9);
  expectnear(pixel(panel(0, 200, 150, 400, 300), 400, 320), middle(8), 3);
  app().appopt.detail3d = 4;
  expectnear(pixel(panel(0, 200, 150, 400, 300), 400, 320), middle(10), 3);
}

TEST_F(PanelDrawing, CornersShowTheQuartersOfTheSurface) {
  const Picture pic = panel(4, 200, 150, 400, 300);
  expectnear(pixel(pic, 205, 155), {80, 60, 200});   // top left
  expectnear(pixel(pic, 595, 155), {80, 120, 200});  // top right
  expectnear(pixel(pic, 205, 445), {80, 60, 100});   // bottom left
  expectnear(pixel(pic, 595, 445), {80, 120, 100});  // bottom right
  expectnear(pixel(pic, 400, 300), middle(4), 3);
  expectnear(pixel(pic, 195, 300), {0, 0, 0});
  // Without its picture a surface draws nothing.
  ui::fonts().surface[4] = 0;
  expectnear(pixel(panel(4, 200, 150, 400, 300), 400, 300), {0, 0, 0});
}

TEST_F(PanelDrawing, HintBubblesAreDrawnFromTheirCorner) {
  // Mode 1 and 2 move a panel by half its size (at 1.45 times the scale) from the current
  // origin, which the caller sets to the panel's top-left corner, and back afterwards.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  app().setorigin(100, 100);
  GLdouble model[16], after[16], proj[16];
  GLint view[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, view);
  ui::fonts().curfont = 0;
  ui::drawsurface(app(), 11, 25, 25, 0, 0, 100, 60, 1.0f, 0, 2);
  EXPECT_EQ(ui::fonts().curfont, 2);
  glGetDoublev(GL_MODELVIEW_MATRIX, after);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(after[i], model[i], 1e-6) << i;
  const Picture pic = grab();
  const double u = ui::kUnit * 1.45;
  GLdouble cx = 0, cy = 0, z = 0;
  gluProject(50 * u, -30 * u, 0, model, proj, view, &cx, &cy, &z);  // the panel's centre
  const uint8_t* p = pic.at(static_cast<int>(cx), static_cast<int>(kHeight - cy));
  expectnear({p[0], p[1], p[2]}, middle(11), 3);
  gluProject(-5 * u, 5 * u, 0, model, proj, view, &cx, &cy, &z);  // outside its corner
  p = pic.at(static_cast<int>(cx), static_cast<int>(kHeight - cy));
  expectnear({p[0], p[1], p[2]}, {0, 0, 0});
}

// The whole element sheet, the untextured quads and panels, and text in every font.
TEST_F(GlyphDrawing, ScreenshotsOfSpritesAndText) {
  app().loadkvxtextures(app().appopt.kvxfolder);
  app().appopt.detail3d = 4;  // panels over a blur of what lies behind
  app().appopt.colours[korvex::TKVXOptions::elementbg] = {0.0f, 0.1f, 0.05f, 0.8f};
  glClearColor(0.05f, 0.18f, 0.1f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  app().drawsprite({.picture = app().backtex, .x = 0, .y = 0, .width = 810, .height = 610});
  for (int n = 0; n < korvex::kSheetCells; ++n) {
    const int w = n == 1 ? 170 : 80;
    app().drawsprite({.picture = n, .x = 20 + 95 * (n % 8), .y = 20 + 70 * (n / 8), .width = w, .height = 60});
  }
  app().drawthumb(5, 20, 380, 24, 120, 0, 0, 1.0f);
  for (int p = -1; p >= -5; --p)
    app().drawsprite({.picture = p, .x = 80 + 90 * (-p - 1), .y = 380, .width = 80, .height = 50});
  app().drawsprite({.picture = app().logotex, .x = 540, .y = 380, .width = 200, .height = 150});
  app().drawstripcell(app().detailtex, 80, 450, 120, 60, 0, 0.0f, 1.0f / 3, 1.0f, 2);
  Picture sheet = grab();
  EXPECT_TRUE(testsupport::write_png("screenshots/sprites_800x600.png", sheet));

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  app().drawsprite({.picture = app().backtex, .x = 0, .y = 0, .width = 810, .height = 610});
  ui::drawsurface(app(), 0, 160, 110, 80, 40, 640, 330, 0.95f, 0, 5);
  ui::drawsurface(app(), 0, 160, 110, 40, 580, 700, 22, 1.0f, 0, 5);
  ui::drawsurface(app(), 3, 80, 70, 120, 420, 260, 120, 1.0f, 0, 0);
  ui::drawsurface(app(), 0, 160, 110, 420, 400, 320, 160, 0.95f, 0, -4);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  const struct {
    int font;
    const char* text;
    float x, y, scale;
  } lines[] = {
      {0, "Schafkopf", 300, 100, 2.0f},
      {2, "Der Spieler links vom Geber spielt aus.", 130, 160, 1.0f},
      {1, "Achtung! Das Spiel ist nicht gespeichert.", 130, 190, 1.0f},
      {2, "\x9C Ober  \x9D Unter  \x9E Sau  \x9F König", 130, 220, 1.0f},
      {3, "Spieloptionen und Regeln", 130, 255, 1.2f},
      {2, "Umlaute: Ä Ö Ü ä ö ü ß - 0123456789", 130, 290, 1.0f},
      {3, "Weiter", 200, 470, 1.3f},
  };
  for (const auto& l : lines) {
    ui::fonts().curfont = l.font;
    app().setorigin(l.x, l.y);
    for (const char c : std::string(l.text)) ui::drawglyph(app(), static_cast<unsigned char>(c), 1.0f, 0, 1.08f * l.scale / 4.1f);
  }
  ui::fonts().curfont = 0;
  app().setorigin(480, 500);
  for (const char c : std::string("Spiegel")) ui::drawglyph(app(), static_cast<unsigned char>(c), 1.0f, -3, 1.08f * 1.5f / 4.1f);
  Picture text = grab();
  EXPECT_TRUE(testsupport::write_png("screenshots/glyphs_800x600.png", text));
  int bright = 0;
  for (int y = 90; y < 310; ++y)
    for (int x = 100; x < 700; ++x) bright += text.at(x, y)[0] > 200 && text.at(x, y)[1] > 200;
  EXPECT_GT(bright, 1000);
}

}  // namespace
