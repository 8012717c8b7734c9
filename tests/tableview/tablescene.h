#pragma once
// A hidden window of the given size with the framework's GL set-up, the table view wired to
// an application object, one generated table environment loaded, and a dealt Schafkopf
// table: the drawing tests and the benchmark draw whole frames with it.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/central.h"
#include "framework/korvex.h"
#include "platform/sys/files.h"
#include "platform/window.h"
#include "tableview/framepasses.h"
#include "tableview/tableenv.h"
#include "tableview/tableview.h"
#include "tests/tableview/testview.h"
#include "tests/tableview/dealtable.h"

namespace tabletest {

class TableScene {
 public:
  // False with the reason in `error` when the window or the environment cannot be had.
  bool open(int width, int height, int env, std::string& error) {
    width_ = width;
    height_ = height;
    platform::WindowConfig cfg;
    cfg.width = width;
    cfg.height = height;
    cfg.hidden = true;
    if (!platform::open_window(cfg)) {
      error = platform::last_error();
      return false;
    }
    app_ = std::make_unique<korvex::TKVXApplication>();
    auto& o = app_->appopt;
    o.aspect = static_cast<float>(width) / static_cast<float>(height);
    o.mode43 = o.aspect < 1.34f;
    o.mode169 = o.aspect > 1.7f;
    o.modefree = !o.mode43 && !o.mode169;
    o.detail3d = 4;
    central::links().app = app_.get();
    app_->initgl();
    app_->readglversion(true);
    app_->setviewport(width, height);
    glu::wiretableview();
    tabletest::installview();
    dealschafkopftable();
    return loadenv(env, error);
  }
  bool loadenv(int env, std::string& error) {
    glu::tableenv() = glu::TTableEnv{};
    const std::string folder = sys::data_folder() + "bilder/3/env" + std::to_string(env);
    if (!folder_.load(*app_, folder, error)) return false;
    glu::settexturesource(&folder_);
    return true;
  }
  void close() {
    glu::settexturesource(nullptr);
    central::links().app = nullptr;
    app_.reset();
    platform::close_window();
  }
  // One frame in `mode` on a cleared back buffer (the framework clears before the table).
  void draw(uint8_t mode) {
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glu::drawframe(mode, false);
  }
  korvex::TKVXApplication& app() { return *app_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::unique_ptr<korvex::TKVXApplication> app_;
  glu::TEnvFolder folder_;
  int width_ = 0, height_ = 0;
};

// A test fixture over `Base` with the scene open at W x H on the square table.
template <class Base, int W = 1280, int H = 720>
class SceneTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    glu::tableview_reset_for_test();
    std::string error;
    ASSERT_TRUE(scene.open(W, H, 3, error)) << error;
  }
  void TearDown() override {
    scene.close();
    glu::tableview_reset_for_test();
    Base::TearDown();
  }
  TableScene scene;
};

}  // namespace tabletest
