#pragma once
// The main form in a window of its own (SDL_VIDEODRIVER=offscreen) from its start-up on, for
// the tests that look at the table as the program draws it: the window and the options of
// its shape, the form built and started, one frame of the program as a picture.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "framework/gl/glwindow.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/ui.h"
#include "platform/sys/appshare.h"
#include "platform/window.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "tableview/glcalls.h"
#include "tableview/picking.h"
#include "tableview/viewstate.h"
#include "tests/shell/mainform.h"
#include "tests/shell/windowform.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"

namespace tablewindow {

// A rectangle on the screen in pixels, grown point by point.
struct Rect {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  void add(double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  bool meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  std::string text() const {
    std::ostringstream s;
    s << int(x0) << ".." << int(x1) << " x " << int(y0) << ".." << int(y1);
    return s.str();
  }
};

// The game's name in letters and digits only, for test names and screenshot files.
inline std::string gamename(int game) {
  std::string out;
  for (const char c : central::gamehooks(game).name)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
  return out.empty() ? "game" + std::to_string(game) : out;
}

// Where the cards of `stack` lie on the screen: their corners as the table draws them.
inline Rect stackrect(int stack) {
  Rect r;
  for (int i = 1; i <= glu::stacks()[stack].anz; ++i)
    for (const float u : {0.0f, 1.0f})
      for (const float v : {0.0f, 1.0f}) {
        float x = 0, y = 0;
        if (glu::cardscreenpoint(stack, i, u, v, x, y)) r.add(x, y);
      }
  return r;
}

// The table's GL calls with everything that fills pixels left out: the frame's drawing code
// runs whole (the cards and faces it draws, the plates, fades and matrices, the state it asks
// the GL for), only the software GL rasterises nothing. Most of a drawn frame's processor
// time is that rasterising; the frames whose pixels no one reads (the play that leads up to a
// picture, a check of what the drawing code draws) need none of it.
class PixelFreeGL : public glu::TGLCalls {
 public:
  void clear(GLbitfield) override {}
  void flush() override {}
  void color(float, float, float, float) override {}
  void begin(GLenum) override {}
  void end() override {}
  void vertex(float, float, float) override {}
  void normal(float, float, float) override {}
  void texcoord(float, float) override {}
  void drawstrip(const glu::TStripCorner*, int, bool) override {}
};

// While it lives the table draws through PixelFreeGL; the layer before comes back after.
class PixelFree {
 public:
  PixelFree() : before_(glu::tvs().glcalls) { glu::setglcalls(&calls_); }
  ~PixelFree() { glu::setglcalls(before_); }
  PixelFree(const PixelFree&) = delete;
  PixelFree& operator=(const PixelFree&) = delete;

 private:
  PixelFreeGL calls_;
  glu::TGLCalls* before_;
};

class TableWindow {
 protected:
  // The window of width x height, the form built and started in it.
  void open(int width, int height) {
    width_ = width;
    height_ = height;
    testsupport::use_home(home_.path());
    appshare::reset_for_test();
    korvex::reset_for_test();
    korvex::clock::fake(10000);
    mainform::resetall();
    testsupport::cleartable();
    platform::WindowConfig cfg;
    cfg.width = width_;
    cfg.height = height_;
    cfg.hidden = true;
    ASSERT_TRUE(platform::open_window(cfg)) << platform::last_error();
    opened_ = true;
    app_ = std::make_unique<korvex::TKVXApplication>(&korvex::glframeside());
    auto& o = app_->appopt;
    shapeoptions(o);
    o.detail3d = 4;
    app_->runstate = 3;  // boxes do not wait
    app_->initgl();
    app_->readglversion(true);
    app_->setviewport(width_, height_);
    app_->loadkvxtextures(app_->appopt.kvxfolder);
    ui::loadfontsandsurfaces(*app_);
    form_ = std::make_unique<Unit1::Tglapp>(*app_);
    form_->FormCreate();
    app_->addmessagebuttons();
    app_->hook(korvex::kHookStartup, korvex::kHookStartup);
    // The start-up applies the window size and shape of the options; the pictures keep the
    // test's (an X server lets the window grow; under the offscreen driver it stays).
    platform::set_window_size(width_, height_);
    shapeoptions(o);
    app_->setviewport(width_, height_);
    app_->layoutdialogs(1, -1, 0);
  }
  // The window shape of the options from the window's size.
  void shapeoptions(korvex::TKVXOptions& o) const { mainform::shapeoptions(o, width_, height_); }
  void close() {
    if (app_) app_->shutdown();
    form_.reset();
    corewiring::freeobjects();
    mainform::resetall();
    testsupport::cleartable();
    app_.reset();
    if (opened_) platform::close_window();
    korvex::reset_for_test();
  }

  // One frame of the program as the player sees it a moment after the last change: the
  // fades settled (the table draws the badges by their elements' fades), the form's frame hook
  // draws the scene, then the framework's dialogs over it. `atonce`: the scene as it stands
  // at the change itself (a bubble's words before they fade), the dialogs settled.
  testsupport::Picture frame(bool atonce = false) {
    if (!atonce) settlefades();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    settlefades();
    app_->drawdialogs(0);
    return grab();
  }
  void settlefades() {
    for (int i = 0; i < 3; ++i) {
      app_->updatefades();
      korvex::clock::advance(400);
    }
    app_->updatefades();
  }

  // Where element e of dialog d is drawn: the pixels that change when it is hidden, in the
  // band of rows about its place (a panel elsewhere may change between two frames). `shown`,
  // when given, gets the picture with the element.
  Rect drawnrect(int32_t d, int32_t e, testsupport::Picture* shown = nullptr) {
    const testsupport::Picture with = frame();
    const uint8_t visible = app_->element(d, e).visible;
    app_->setvisible(d, e, 0);
    const testsupport::Picture without = frame();
    app_->setvisible(d, e, visible);
    const double at = (app_->dialog(d).y + app_->element(d, e).y) * app_->viewheight / 607.0;
    Rect r;
    for (int y = std::max(0, int(at) - 60); y < std::min(height_, int(at) + 60); ++y)
      for (int x = 0; x < width_; ++x) {
        const uint8_t* p = with.at(x, y);
        const uint8_t* q = without.at(x, y);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) r.add(x, y + 1), r.add(x + 1, y);
      }
    if (shown) *shown = with;
    return r;
  }
  testsupport::Picture grab() const {
    EXPECT_EQ(dynamic_cast<PixelFreeGL*>(&glu::gl()), nullptr) << "a picture of a frame drawn without pixels";
    return testsupport::grabframe(width_, height_);
  }

  // Where a dialog element is on the screen, in pixels.
  Rect elementrect(int32_t d, int32_t e) const {
    const korvex::TKVXDialog& dlg = app_->dialog(d);
    const korvex::TKVXElement& el = dlg.element(e);
    const double sx = app_->viewwidth / 807.0, sy = app_->viewheight / 607.0;
    Rect r;
    r.add((dlg.x + el.x) * sx, (dlg.y + el.y) * sy);
    r.add((dlg.x + el.x + el.width) * sx, (dlg.y + el.y + el.height) * sy);
    return r;
  }

  // Deals a game of `game` with the human at seat 1 and the computer at the other seats and
  // plays until the human is asked with at least `cards` cards in the hand; false when the
  // human never is. The program's clock is `clock`.
  bool untilasked(int game, int cards, uint64_t& clock) {
    using central::cg;
    central::clocklink() = [&clock] { return clock; };
    app_->closedialog(form_->di_gamemenu);
    gtool::gamerandom().pin(7);
    cg().newgame(game, false);
    cg().setmenubutton(1);
    cg().seat[1].kind = 0;
    for (int s = 2; s <= 4; ++s) cg().seat[s].kind = 1;
    auto& g = cg().gs;
    for (int i = 0; i < 40000 && !(g.menuopen && g.akspieler == 1 && glu::stacks()[1].anz >= cards); ++i) {
      clock += 40;
      korvex::clock::advance(40);
      cg().step();
      glu::finishmotions();
    }
    gtool::gamerandom().unpin();
    return g.menuopen && g.akspieler == 1;
  }

  int width_ = 0, height_ = 0;
  bool opened_ = false;
  testsupport::TempDir home_;
  std::unique_ptr<korvex::TKVXApplication> app_;
  std::unique_ptr<Unit1::Tglapp> form_;
};

}  // namespace tablewindow
