#pragma once
// The main form in a window of its own (SDL_VIDEODRIVER=offscreen) from its start-up on, for
// the tests that look at the table as the program draws it: the window and the options of
// its shape, the form built and started, one frame of the program as a picture.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "framework/gl/glwindow.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/ui.h"
#include "platform/sys/appshare.h"
#include "platform/window.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "tests/shell/mainform.h"
#include "tests/shell/windowform.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"
#include "tests/support/tempdir.h"

namespace tablewindow {

class TableWindow {
 protected:
  // The window of width x height, the form built and started in it.
  void open(int width, int height) {
    width_ = width;
    height_ = height;
    testsupport::use_home(home_.path());
    appshare::reset_for_test();
    korvex::clock::fake(10000);
    mainform::resetall();
    glu::reset_for_test();
    ui::reset_for_test();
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
    glu::reset_for_test();
    app_.reset();
    if (opened_) platform::close_window();
    ui::reset_for_test();
    korvex::clock::reset_for_test();
  }

  // One frame of the program: the form's frame hook draws the scene, then the framework's
  // dialogs over it, their fades settled.
  testsupport::Picture frame() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    app_->hook(korvex::kHookFrame, korvex::kHookFrame);
    for (int i = 0; i < 3; ++i) {
      app_->updatefades();
      korvex::clock::advance(400);
    }
    app_->updatefades();
    app_->drawdialogs(0);
    return grab();
  }
  testsupport::Picture grab() const { return testsupport::grabframe(width_, height_); }

  int width_ = 0, height_ = 0;
  bool opened_ = false;
  testsupport::TempDir home_;
  std::unique_ptr<korvex::TKVXApplication> app_;
  std::unique_ptr<Unit1::Tglapp> form_;
};

}  // namespace tablewindow
