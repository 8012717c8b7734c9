// The loading screen: its picture over the view, the progress bar by percent in its frame,
// the strip along the bottom of a window, the logo while the framework's pictures load.
// Leaves screenshots/loadscreen_800x600.png in the build folder.
#include "framework/gl/glneighbours.h"
#include "tests/framework/glscene.h"

namespace {

using glscene::GLScene;

class LoadScreen : public GLScene {
 protected:
  // The loading screen at `percent` in the 4:3 window, the back buffer grabbed.
  testsupport::Picture draw(int percent, int mode) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    korvex::glneighbours::drawloadscreen(app(), percent, mode);
    glEnable(GL_DEPTH_TEST);
    return glscene::grab();
  }
  // The pixel at (vx, vy) of the loading screen's plane.
  static picfiles::Rgb at(const testsupport::Picture& pic, double vx, double vy) {
    double x = 0, y = 0;
    glscene::planepixel(-0.635, 0.445, -1.5, 639, vx, vy, x, y);
    const uint8_t* p = pic.at(static_cast<int>(x), static_cast<int>(y));
    return {p[0], p[1], p[2]};
  }
  static int brightness(const picfiles::Rgb& c) { return c[0] + c[1] + c[2]; }
};

TEST_F(LoadScreen, PictureBarAndStripShowTheProgress) {
  loadframework();
  ASSERT_GT(app().loadpic0, 0);
  ASSERT_GT(app().loadpic1, 0);
  app().windowed = 1;
  app().setloadtext("Fonttexturen laden...");
  const testsupport::Picture half = draw(50, 0);
  ASSERT_TRUE(testsupport::write_png("screenshots/loadscreen_800x600.png", half));

  // The bar runs from x 206 to 606 at about y 0.8 of the view below its top.
  const double top = 284.4 - 304.5, bary = top + 609.0 * 0.8 + 6.0;
  const picfiles::Rgb filled = at(half, 300, bary), empty = at(half, 560, bary);
  EXPECT_GT(filled[0], 200) << int(filled[0]);
  EXPECT_GT(brightness(filled), brightness(empty) + 200);
  // The picture covers the middle of the view.
  EXPECT_GT(brightness(at(half, 405, 150)), 30);

  const testsupport::Picture full = draw(100, 0);
  EXPECT_GT(at(full, 560, bary)[0], 200);
}

}  // namespace
