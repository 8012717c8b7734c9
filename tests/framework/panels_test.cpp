// Panels: the shapes of the rounded panel and the curved page, where a panel is drawn on a
// real GL context (offscreen) in each border style, and pictures of the framework's
// settings and graphics dialogs written to the build folder (screenshots/) for a person to
// look at.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "framework/gl/glpanels.h"
#include "framework/gl/uidraw.h"
#include "framework/kvxclock.h"
#include "framework/kvxpanels.h"
#include "tests/framework/glscene.h"
#include "tests/support/picture.h"

namespace {

using namespace korvex;

TPanelLook look(int32_t detail) {
  TPanelLook l;
  l.border = {TRgba{0.2f, 0.4f, 0.6f, 0.8f}, TRgba{0.1f, 0.2f, 0.3f, 0.9f}, TRgba{0.5f, 0.5f, 0.5f, 1.0f},
              TRgba{0.9f, 0.9f, 0.9f, 1.0f}};
  l.detail3d = detail;
  return l;
}

// --- the rounded panel ------------------------------------------------------------------------

TEST(RoundedPanel, DetailAndSizeChooseCornerPointsAndPasses) {
  const struct {
    int32_t detail, width, height;
    bool compact;
    bool large;
    int32_t segments, pieces;
  } cases[] = {
      {5, 300, 200, false, true, 17, 4},  // fill, rim band, edge line, shadow
      {3, 300, 200, false, true, 13, 4},
      {2, 300, 200, false, true, 11, 4},
      {1, 300, 200, false, true, 7, 3},   // no shadow band at the lowest detail
      {5, 300, 77, false, true, 17, 4},   // 77 and 53 high count as large
      {5, 300, 60, false, false, 10, 3},  // small panels: fewer points, no shadow band
      {3, 300, 200, true, false, 6, 3},
      {2, 300, 60, false, false, 6, 2},
      {1, 300, 60, false, false, 4, 2},
  };
  for (const auto& c : cases) {
    const TPanelShape s = roundedpanel(look(c.detail), c.width, c.height, 20, 1.0f, c.compact, false);
    EXPECT_EQ(s.large, c.large) << c.detail << " " << c.height;
    EXPECT_EQ(s.segments, c.segments) << c.detail << " " << c.height;
    ASSERT_EQ(static_cast<int>(s.pieces.size()), c.pieces) << c.detail << " " << c.height;
    // The fill has four corners of n + 1 points; each band pairs them and closes the ring.
    const size_t ring = 4 * static_cast<size_t>(c.segments + 1);
    EXPECT_EQ(s.pieces[0].prim, TPanelPrim::polygon);
    EXPECT_EQ(s.pieces[0].points.size(), ring);
    for (size_t p = 1; p < s.pieces.size(); ++p) {
      const auto& pts = s.pieces[p].points;
      ASSERT_EQ(pts.size(), 2 * (ring + 1));
      EXPECT_EQ(pts.front().x, pts[pts.size() - 2].x);
      EXPECT_EQ(pts.front().y, pts[pts.size() - 2].y);
    }
    // The panel hangs below the origin: the origin moves to its foot.
    EXPECT_FLOAT_EQ(s.shifty, -static_cast<float>(c.height) / 497.0f);
  }
}

TEST(RoundedPanel, TheOutlineFillsThePanelAndRoundsItsCorners) {
  TPanelLook l = look(5);
  l.cornerwide = 0.92f;
  const int32_t w = 400, h = 120;
  const TPanelShape s = roundedpanel(l, w, h, 30, 1.0f, false, false);
  const auto& fill = s.pieces[0].points;
  float minx = 9, maxx = -9, miny = 9, maxy = -9;
  for (const auto& p : fill) {
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  EXPECT_NEAR(minx, 0.0f, 1e-6);
  EXPECT_NEAR(maxx, w / 497.0f, 1e-6);
  EXPECT_NEAR(miny, 0.0f, 1e-6);
  EXPECT_NEAR(maxy, h / 497.0f, 1e-6);
  // The bottom-left corner runs from (0, ry) down to (rx, 0); ry = 30 / 90 x 0.25 x 0.92.
  const float ry = 30.0f / 90.0f * 0.25f * 0.92f;
  const float rx = ry * h / w;  // on a 4:3 screen
  EXPECT_NEAR(fill.front().x, 0.0f, 1e-6);
  EXPECT_NEAR(fill.front().y, ry * h / 497.0f, 1e-6);
  EXPECT_NEAR(fill[17].x, rx * w / 497.0f, 1e-6);
  EXPECT_NEAR(fill[17].y, 0.0f, 1e-6);
  // Inside the corner's square the curve bows towards the corner.
  EXPECT_LT(fill[8].x + fill[8].y, (rx * w / 497.0f + ry * h / 497.0f) / 2);
  // A panel over 150 high starts 12 units lower.
  const TPanelShape tall = roundedpanel(l, w, 300, 30, 1.0f, false, false);
  float top = -9;
  for (const auto& p : tall.pieces[0].points) top = std::max(top, p.y);
  EXPECT_NEAR(top, (300.0f - 12.0f) / 497.0f, 1e-6);
}

TEST(RoundedPanel, AlphaFollowsTheFadeAndTheHeightsOfTheSmallKinds) {
  const struct {
    int32_t height;
    float factor;
  } cases[] = {{105, 0.84f}, {53, 0.9f}, {60, 0.92f}, {200, 1.0f}};
  for (const auto& c : cases) {
    const TPanelShape s = roundedpanel(look(5), 300, c.height, 20, 0.5f, false, false);
    float most = 0;
    for (const auto& p : s.pieces[0].points) most = std::max(most, p.rgba[3]);
    // The plain colour runs from border 2 to border 1 (alphas 0.9 and 0.8).
    EXPECT_LE(most, 0.9f * 0.5f * c.factor + 1e-5f) << c.height;
    EXPECT_GE(most, 0.8f * 0.5f * c.factor - 1e-5f) << c.height;
  }
  // The shadow band fades to nothing outside.
  const TPanelShape s = roundedpanel(look(5), 300, 200, 20, 1.0f, false, false);
  const auto& shadow = s.pieces[3].points;
  for (size_t i = 1; i < shadow.size(); i += 2) EXPECT_EQ(shadow[i].rgba[3], 0.0f);
}

TEST(RoundedPanel, ATallWidePanelRightOfTheMiddleIsNarrowed) {
  const TPanelShape wide = roundedpanel(look(5), 400, 400, 20, 1.0f, false, true);
  float maxx = 0;
  for (const auto& p : wide.pieces[0].points) maxx = std::max(maxx, p.x);
  EXPECT_NEAR(maxx, 368 / 497.0f, 1e-6);
  EXPECT_FLOAT_EQ(wide.shiftx, 22.0f / 639.0f);
  for (const auto& [w, h, narrow] : {std::tuple{400, 400, false}, {300, 400, true}, {400, 300, true}}) {
    const TPanelShape s = roundedpanel(look(5), w, h, 20, 1.0f, false, narrow);
    EXPECT_EQ(s.shiftx, 0.0f) << w << "x" << h;
  }
}

// --- the curved page ------------------------------------------------------------------------

TEST(CurvedPanel, ThePanelOfTheCurvedStyleIsAShortStraightPage) {
  // Border style 3 draws a panel of height 150 as a short page with n - 3 rows.
  const struct {
    int32_t detail, rows;
  } cases[] = {{5, 9}, {3, 7}, {2, 5}, {1, 4}};
  for (const auto& c : cases) {
    const TPanelShape s = curvedpanel(look(c.detail), 1, 0, 300, 150, 1.0f);
    EXPECT_FALSE(s.tall);
    EXPECT_EQ(s.segments, c.rows) << c.detail;
    ASSERT_EQ(s.pieces.size(), 4u);
    for (const auto& piece : s.pieces) {
      EXPECT_EQ(piece.prim, TPanelPrim::quadstrip);
      ASSERT_EQ(piece.points.size(), 2u * static_cast<size_t>(c.rows + 1));
    }
    // The body is straight and reaches from the origin down by the height.
    const auto& body = s.pieces[1].points;
    for (size_t i = 0; i < body.size(); i += 2) {
      EXPECT_NEAR(body[i].x, 300 / 497.0f - 0.005f, 1e-6);
      EXPECT_NEAR(body[i + 1].x, 0.005f, 1e-6);
    }
    EXPECT_NEAR(body.front().y, 0.0f, 1e-6);
    EXPECT_NEAR(body.back().y, -150 / 497.0f, 1e-6);
    EXPECT_EQ(s.shifty, 0.0f);
  }
}

TEST(CurvedPanel, AHighPageReachesTheFootOfTheScreenAndBends) {
  TPanelLook l = look(5);
  const TPanelShape s = curvedpanel(l, 0, 40, 300, 400, 1.0f);
  EXPECT_TRUE(s.tall);
  EXPECT_EQ(s.segments, 12);
  EXPECT_FLOAT_EQ(s.shifty, -40 / 497.0f);
  const auto& body = s.pieces[1].points;
  EXPECT_NEAR(body.back().y, -602 / 497.0f, 1e-6);
  // The left edge bows out in the middle of the page and in at its ends.
  EXPECT_LT(body[13].x, body[1].x);
  EXPECT_NEAR(body[1].x, body[25].x, 1e-5);
  // Lower than 361 and not for a panel: short, 6 units up.
  const TPanelShape shortpage = curvedpanel(l, 0, 40, 300, 200, 1.0f);
  EXPECT_FALSE(shortpage.tall);
  EXPECT_FLOAT_EQ(shortpage.shifty, 6 / 497.0f);
  EXPECT_NEAR(shortpage.pieces[1].points.back().y, -210 / 497.0f, 1e-6);
  // Nothing for an empty panel.
  EXPECT_TRUE(curvedpanel(l, 0, 40, 0, 400, 1.0f).pieces.empty());
  // The logos top a high page only when they are loaded.
  EXPECT_EQ(s.pieces.size(), 4u);
  l.logo = 71;
  l.logo2 = 72;
  const TPanelShape logo = curvedpanel(l, 0, 40, 300, 400, 1.0f);
  ASSERT_EQ(logo.pieces.size(), 6u);
  EXPECT_EQ(logo.pieces[1].texture, 72);
  EXPECT_EQ(logo.pieces[1].points.size(), 4u);  // the first two rows
  EXPECT_EQ(logo.pieces.back().texture, 71);
  EXPECT_EQ(logo.pieces.back().prim, TPanelPrim::quad);
  EXPECT_FLOAT_EQ(logo.pieces.back().shiftx, (150 - 35) / 497.0f);
  EXPECT_EQ(curvedpanel(l, 1, 40, 300, 400, 1.0f).pieces.size(), 4u);  // a panel's page is short
}

// --- drawn on GL ------------------------------------------------------------------------------

class PanelDraw : public glscene::GLScene {
 protected:
  void SetUp() override {
    GLScene::SetUp();
    loadframework();
    app().appopt.detail3d = 5;
  }
  // The model view of the text and panel space at (x, y) virtual units.
  static void origin(double x, double y) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(-0.635 + x / 639, 0.445 - y / 639, -1.5);
  }
  // Where the text and panel space's (x, y) lands on the screen.
  static std::pair<int, int> topixel(double x, double y) {
    double px = 0, py = 0;
    glscene::planepixel(-0.635, 0.445, -1.5, 639, x, y, px, py);
    return {static_cast<int>(px), static_cast<int>(py)};
  }
  // A cleared screen for blended drawing in the plane of the dialogs.
  static void flat(float r, float g, float b) {
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  static bool lit(const testsupport::Picture& pic, std::pair<int, int> at) {
    const uint8_t* p = pic.at(at.first, at.second);
    return p[0] + p[1] + p[2] > 60;
  }
  void draw(int32_t style, double x, double y, int32_t w, int32_t h) {
    flat(0, 0, 0);
    app().appopt.borderstyle = style;
    app().appopt.colours[TKVXOptions::border1] = {0.3f, 0.6f, 0.9f, 1.0f};
    app().appopt.colours[TKVXOptions::border2] = {0.2f, 0.3f, 0.7f, 1.0f};
    app().appopt.colours[TKVXOptions::border3] = {0.2f, 0.5f, 0.3f, 1.0f};
    app().appopt.colours[TKVXOptions::border4] = {0.6f, 0.6f, 0.6f, 1.0f};
    origin(x, y);
    app().drawpanel(0, 0, w, h, 20, 1.0f, 0);
  }
};

TEST_F(PanelDraw, TheOriginIsFoundOnTheVirtualScreen) {
  for (const auto& [x, y] : {std::pair{100.0, 50.0}, {520.0, 400.0}, {0.0, 0.0}}) {
    origin(x, y);
    double vx = 0, vy = 0;
    ASSERT_TRUE(panelorigin(vx, vy));
    EXPECT_NEAR(vx, x, 1e-4) << x;
    EXPECT_NEAR(vy, y, 1e-4) << y;
  }
  // Another plane (the dialog backgrounds' at z -1.9): the point seen at the same place.
  glLoadIdentity();
  glTranslated(-0.803 + 200 / 502.0, 0.605 - 100 / 502.0, -1.9);
  double vx = 0, vy = 0;
  ASSERT_TRUE(panelorigin(vx, vy));
  const auto a = topixel(vx, vy);
  GLdouble model[16], proj[16];
  GLint view[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, view);
  GLdouble wx = 0, wy = 0, wz = 0;
  gluProject(0, 0, 0, model, proj, view, &wx, &wy, &wz);
  EXPECT_NEAR(a.first, wx, 1.0);
  EXPECT_NEAR(a.second, glscene::kHeight - wy, 1.0);
}

TEST_F(PanelDraw, EveryBorderStyleDrawsThePanelAtTheCurrentOrigin) {
  for (const int32_t style : {1, 2, 3, 4}) {
    for (const auto& [x, y] : {std::pair{120.0, 150.0}, {420.0, 250.0}}) {
      draw(style, x, y, 240, 120);
      // The origin ends at the panel's foot.
      GLdouble model[16];
      glGetDoublev(GL_MODELVIEW_MATRIX, model);
      EXPECT_NEAR(model[13], 0.445 - y / 639 - 120 / 497.0, 1e-5) << style;
      const testsupport::Picture pic = glscene::grab();
      // Inside the panel: drawn; well beside it: the cleared screen.
      EXPECT_TRUE(lit(pic, topixel(x + 120, y + 90))) << "style " << style << " at " << x;
      EXPECT_FALSE(lit(pic, topixel(x + 120, y + 240))) << "style " << style << " at " << x;
      EXPECT_FALSE(lit(pic, topixel(x - 60, y + 60))) << "style " << style << " at " << x;
    }
  }
}

TEST_F(PanelDraw, PicturesOfThePanelsInTheirStyles) {
  flat(0.05f, 0.25f, 0.12f);
  const struct {
    int32_t style;
    double x, y;
    int32_t w, h;
  } panels[] = {{2, 40, 40, 300, 200}, {2, 420, 40, 300, 60}, {3, 40, 320, 300, 200}, {4, 420, 320, 300, 200}};
  for (const auto& p : panels) {
    app().appopt.borderstyle = p.style;
    origin(p.x, p.y);
    app().drawpanel(0, 0, p.w, p.h, 30, 1.0f, 0);
  }
  const testsupport::Picture pic = glscene::grab();
  ASSERT_TRUE(testsupport::write_png("screenshots/panels_800x600.png", pic));
  for (const auto& p : panels) EXPECT_TRUE(lit(pic, topixel(p.x + p.w / 2, p.y + p.h / 2))) << p.style;
}

// --- the framework's option dialogs, drawn --------------------------------------------------

// The framework's option dialogs as the renderer draws them, elements and all.
class OptionDialogPictures : public PanelDraw {
 protected:
  testsupport::Picture frame() { return glscene::dialogscreen(app()); }
};

TEST_F(OptionDialogPictures, TheSettingsAndTheGraphicsDialog) {
  app().applyoptions(0);  // the border style and colours of the settings dialog
  app().layoutdialogs(1, -1, 0);
  app().windowed = 0;
  const int32_t s = app().appopt.di_kvxopt;
  app().opendialog(s);
  const testsupport::Picture settings = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/settings_dialog.png", settings));
  app().settabpage(s, app().appopt.i_o_tabs, 2);
  ASSERT_TRUE(testsupport::write_png("screenshots/settings_dialog_border.png", frame()));
  app().closedialog(s);
  app().detailselectors(app().detailtex);  // as the texture loading leaves the dialog
  app().showgraphicspage();
  const testsupport::Picture graphics = frame();
  ASSERT_TRUE(testsupport::write_png("screenshots/graphics_dialog.png", graphics));
  app().showsoundpage();
  ASSERT_TRUE(testsupport::write_png("screenshots/sound_dialog.png", frame()));
  // Each picture shows its dialog's panel in the middle of the screen.
  const auto differs = [](const testsupport::Picture& a, const testsupport::Picture& b, int x, int y) {
    const uint8_t *p = a.at(x, y), *q = b.at(x, y);
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
  };
  app().closedialog(app().appopt.di_kvxgrafik);
  const testsupport::Picture empty = frame();
  EXPECT_TRUE(differs(settings, empty, 400, 300));
  EXPECT_TRUE(differs(graphics, empty, 400, 300));
}

}  // namespace
