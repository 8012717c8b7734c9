#pragma once
// A fixture for the table view: the game core at its start state, the table view connected
// to it, a clock and a frame rate the test sets, and an application object for the tests
// that need the window's shape.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "tableview/cardmotion.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"
#include "tests/tableview/testview.h"
#include "tests/core/coretest.h"

namespace tabletest {

class Table : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    glu::tableview_reset_for_test();
    glu::wiretableview();
    central::install(&window_);
    central::install(&display_);
    tabletest::installview();
    gtool::cosmeticrandom().seed(7);
  }
  void TearDown() override {
    central::links().app = nullptr;
    app_.reset();
    glu::tableview_reset_for_test();
    Core::TearDown();
  }

  // The running game with n players.
  static void game(int id, int players) {
    central::cg().gameid = uint8_t(id);
    central::cg().players = players;
    glu::playercount() = players;
  }

  // A window of this ratio: the framework's shape class follows it.
  void window(float ratio) {
    if (!app_) app_ = std::make_unique<korvex::TKVXApplication>();
    central::links().app = app_.get();
    auto& o = app_->appopt;
    o.aspect = ratio;
    o.mode169 = std::fabs(ratio - 16.0f / 9) < 0.01f;
    o.mode1610 = std::fabs(ratio - 1.6f) < 0.01f;
    o.mode43 = std::fabs(ratio - 4.0f / 3) < 0.01f;
    o.mode54 = std::fabs(ratio - 1.25f) < 0.01f;
    o.modefree = !o.mode169 && !o.mode1610 && !o.mode43 && !o.mode54;
  }

  // One frame 1000 / fps milliseconds after the last one.
  void frame() {
    now += uint64_t(std::lround(1000.0 / fps));
    glu::animatetick();
  }

  // Frames until `done` holds (at most `limit`); the number of frames run.
  template <class F>
  int until(F done, int limit = 100000) {
    int n = 0;
    while (!done() && n < limit) {
      frame();
      ++n;
    }
    return n;
  }

  static glu::TTablePlace rest(int stack) { return glu::placeof(glu::stacks()[stack].restplace); }
  static bool finite(const glu::TTablePlace& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(p.a) &&
           std::isfinite(p.b) && std::isfinite(p.c);
  }

  uint64_t now = 1000000;
  float fps = 60;
  std::optional<float> measured;  // the frame rate the window reports, when not fps
  bool topview = false, sideview = false;
  int cardsize = 3;
  int speed = 20;
  int fade = 1;
  std::function<void(int index, bool show)> handspot;  // the window shows the hand spots
  std::unique_ptr<korvex::TKVXApplication> app_;

 private:
  // The window and the display options the table view reads: the fields above.
  struct Window : central::NoForm {
    explicit Window(Table& table) : t(table) {}
    uint64_t now() override { return t.now; }
    float framerate() override { return t.measured ? *t.measured : t.fps; }
    bool showhandspot(int index, bool show) override {
      if (!t.handspot) return false;
      t.handspot(index, show);
      return true;
    }
    Table& t;
  } window_{*this};
  struct Display : central::NoOptions {
    explicit Display(Table& table) : t(table) {}
    bool istopview() override { return t.topview; }
    bool issideview() override { return t.sideview; }
    int cardsize() override { return t.cardsize; }
    int cardspeed() override { return t.speed; }
    int fade() override { return t.fade; }
    Table& t;
  } display_{*this};
};

}  // namespace tabletest
