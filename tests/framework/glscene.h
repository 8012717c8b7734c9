#pragma once
// A hidden 800 x 600 window with its GL context (SDL_VIDEODRIVER=offscreen) and a fresh
// application object, for tests that load textures and look at drawn pixels.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/ui.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "platform/window.h"
#include "tests/framework/picfiles.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"
#include "tests/support/tempdir.h"

namespace glscene {

inline constexpr int kWidth = 800, kHeight = 600;

// Level 0 of a texture as RGBA, rows bottom first.
inline std::vector<uint8_t> teximage(int32_t name, int& w, int& h) {
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (!px.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px;
}
// The first texel of a texture.
inline picfiles::Rgb texel(int32_t name) {
  int w = 0, h = 0;
  const auto px = teximage(name, w, h);
  if (px.empty()) return {0, 0, 0};
  return {px[0], px[1], px[2]};
}

// The back buffer (w x h pixels), rows from the top, opaque.
inline testsupport::Picture grab(int w = kWidth, int h = kHeight) { return testsupport::grabframe(w, h); }

// Where a point (vx, vy) of a plane of the dialogs (virtual units from the origin (ox, oy)
// at depth z, `units` to a GL unit) lands on the screen, in pixels from the top left.
inline void planepixel(double ox, double oy, double z, double units, double vx, double vy, double& px, double& py) {
  GLdouble model[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, proj[16];
  GLint view[4];
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, view);
  GLdouble wx = 0, wy = 0, wz = 0;
  gluProject(ox + vx / units, oy - vy / units, z, model, proj, view, &wx, &wy, &wz);
  px = wx;
  py = kHeight - wy;
}
// The same for the sprites' plane.
inline void topixel(double vx, double vy, double& px, double& py) {
  planepixel(-0.635, 0.476, -1.5, 637, vx, vy, px, py);
}
inline picfiles::Rgb pixel(const testsupport::Picture& pic, double vx, double vy) {
  double x = 0, y = 0;
  topixel(vx, vy, x, y);
  const uint8_t* p = pic.at(static_cast<int>(x), static_cast<int>(y));
  return {p[0], p[1], p[2]};
}

class GLScene : public testing::Test {
 protected:
  void SetUp() override {
    korvex::reset_for_test();
    sys::clear_reports();
    open();
    app_ = std::make_unique<korvex::TKVXApplication>();
  }
  // Closes the window and opens a new one: a new GL context.
  static void reopen() {
    platform::close_window();
    open();
  }
  static void open() {
    platform::WindowConfig cfg;
    cfg.width = kWidth;
    cfg.height = kHeight;
    cfg.hidden = true;
    ASSERT_TRUE(platform::open_window(cfg)) << platform::last_error();
  }
  void TearDown() override {
    korvex::reset_for_test();
    app_.reset();
    platform::close_window();
    korvex::reset_for_test();
  }

  // The GL state and viewport of the window's set-up, and a cleared frame.
  void setup(float grey = 0.0f) {
    app().initgl();
    app().readglversion(true);
    glClearColor(grey, grey, grey, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  // A picture file of the test's own folder.
  std::string put(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.file(name);
    sys::make_dirs(path.substr(0, path.rfind('/')));
    EXPECT_TRUE(sys::write_file_atomic(path, bytes));
    return path;
  }

  korvex::TKVXApplication& app() { return *app_; }

  // A dialog shown and fully faded in.
  void shown(int32_t d) {
    app().dialog(d).visible = 1;
    app().dialog(d).fade.shown = 1;
    app().dialog(d).fade.level = 1.0f;
  }

  // The framework's pictures, fonts and surfaces loaded on a cleared window-sized view, with
  // the clock stopped at 10 s (the caller resets it).
  void loadframework() {
    korvex::clock::fake(10000);
    setup(0.0f);
    app().setviewport(kWidth, kHeight);
    app().loadkvxtextures(app().appopt.kvxfolder);
    ui::loadfontsandsurfaces(app());
  }

  // The framework loaded for dialogs drawn without the frame around the screen, in border
  // style 1 with dialog background colour `border2`.
  void loadplaindialogs(const std::array<float, 4>& border2) {
    loadframework();
    app().windowed = 0;
    app().appopt.borderstyle = 1;
    app().appopt.colours[korvex::TKVXOptions::border2] = border2;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<korvex::TKVXApplication> app_;
};

// The screen as the renderer draws the open dialogs over the backdrop on the table's green,
// their fades settled (what is open is fully shown).
inline testsupport::Picture dialogscreen(korvex::TKVXApplication& app) {
  glClearColor(0.05f, 0.25f, 0.12f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  app.drawsprite({.picture = app.backtex, .x = 0, .y = 0, .width = 810, .height = 610});
  for (int i = 0; i < 3; ++i) {
    app.updatefades();
    korvex::clock::advance(400);
  }
  app.updatefades();
  app.drawdialogs(0);
  return grab();
}

}  // namespace glscene
