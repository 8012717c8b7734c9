// The whole program run on a real window (SDL_VIDEODRIVER=offscreen): the hook's codes in
// order, how the loop ends, fatal errors, the idle rule, the GL state and the window's shape.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/gl/glwindow.h"
#include "framework/korvex.h"
#include "platform/sys/clock.h"
#include "platform/sys/errors.h"
#include "platform/window.h"

namespace korvex {
namespace {

using Calls = std::vector<std::pair<int, int>>;

// Runs the program with a hook that records every call and hands each main-loop frame
// (counted from 1) to `onframe`.
class RunTest : public testing::Test {
 protected:
  void SetUp() override { reset_for_test(); }
  void TearDown() override { platform::close_window(); }

  void run(const std::function<void(TKVXApplication&, int)>& onframe) {
    TKVXApplication app(&glframeside());
    app.windowtitle = "Test";
    // A later start of the installation: no first-run test (it has tests of its own).
    app.setfolderfieldcaption("second");
    configure(app);
    int frame = 0;
    app.apphook = [&](int x, int y) {
      // The overlay's elements get a leave call (-14) on every hit test: not recorded.
      if (x != kHookElementLeave) calls.emplace_back(x, y);
      if (x == kHookFrame && y == kHookFrame) {
        windowopen = windowopen && platform::window_open();
        onframe(app, ++frame);
      }
      if (x == kHookFrame && y == 0) nested(app);
    };
    app.run();
    frames = frame;
    after(app);
    app.shutdown();
  }
  std::function<void(TKVXApplication&)> configure = [](TKVXApplication&) {};
  std::function<void(TKVXApplication&)> after = [](TKVXApplication&) {};
  // Every frame of a wait (a message box) inside a main-loop frame.
  std::function<void(TKVXApplication&)> nested = [](TKVXApplication&) {};

  Calls calls;
  int frames = 0;
  bool windowopen = true;
};

TEST_F(RunTest, HookCodesArriveInOrder) {
  run([](TKVXApplication& app, int frame) {
    if (frame == 4) app.requestquit();
  });
  EXPECT_EQ(calls, (Calls{{kHookStartBegins, kHookStartBegins},
                          {kHookTextures, kHookTextures},
                          {kHookStartup, kHookStartup},
                          {kHookRelayout, 0},  // the first layout of all dialogs
                          {kHookFrame, kHookFrame},
                          {kHookFrame, kHookFrame},
                          {kHookFrame, kHookFrame},
                          {kHookFrame, kHookFrame},
                          {kHookShutdown, kHookShutdown}}));
  EXPECT_TRUE(windowopen);
  EXPECT_FALSE(platform::window_open());  // released at the end
}

TEST_F(RunTest, ASecondPaintDoesNothing) {
  run([](TKVXApplication& app, int frame) {
    if (frame == 2) app.run();  // a paint message while the loop runs
    if (frame == 3) app.requestquit();
  });
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(calls.size(), 4u + 3u + 1u);
}

TEST_F(RunTest, QuitStateAloneDoesNotEndTheLoop) {
  run([](TKVXApplication& app, int frame) {
    if (frame == 3) app.runstate = 3;  // quit requested, final screen not shown yet
    if (frame == 8) app.finalscreenshown = 1;
  });
  EXPECT_EQ(frames, 8);
}

TEST_F(RunTest, CloseQueryHoldsTheFirstRequest) {
  int asked = 0;
  configure = [&](TKVXApplication& app) {
    app.closequery = [&asked, &app] {
      if (++asked == 1) {
        app.finalscreenshown = 1;
        return false;
      }
      return true;
    };
  };
  run([](TKVXApplication& app, int frame) {
    if (frame == 2 || frame == 5) app.requestquit();
  });
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(frames, 5);
}

TEST_F(RunTest, SocketErrorsInAFrameAreIgnoredOthersEndTheRun) {
  run([](TKVXApplication&, int frame) {
    if (frame == 2) throw sys::SocketError("connection refused");
    if (frame == 4) throw std::logic_error("broken state");
  });
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(calls.back(), std::make_pair(int(kHookShutdown), int(kHookShutdown)));
}

TEST_F(RunTest, InactiveWindowDrawsEveryFiftiethFrameAfterFiveSeconds) {
  std::vector<int> idledraws;
  int resumedat = 0;
  run([&](TKVXApplication& app, int frame) {
    if (frame == 1) {
      app.idlesleepms = 1;
      app.appactive = 0;  // the window lost the focus ...
      app.runstarttick = static_cast<int64_t>(sys::ticks()) - 5001;  // ... over five seconds in
      return;
    }
    if (!app.appactive) {
      idledraws.push_back(app.appinfo.totalframes);
      if (idledraws.size() == 3) app.appactive = 1;
      return;
    }
    resumedat = app.appinfo.totalframes;
    app.requestquit();
  });
  ASSERT_EQ(idledraws.size(), 3u);
  for (size_t i = 0; i < idledraws.size(); ++i) EXPECT_EQ(idledraws[i] % 50, 0) << idledraws[i];
  EXPECT_EQ(idledraws[1] - idledraws[0], 50);
  EXPECT_EQ(idledraws[2] - idledraws[1], 50);
  EXPECT_EQ(resumedat, idledraws[2] + 1);  // active again: the very next frame draws
}

TEST_F(RunTest, ContextAndStateAfterStartUp) {
  struct Seen {
    GLint depth = 0, stencil = 0, alpha = 0, depthfunc = 0, fogmode = 0, viewport[4] = {};
    GLfloat fogstart = 0, fogend = 0;
    bool fog = false, cull = false, depthtest = false, light1 = false, blend = true;
  } seen;
  int viewwidth = 0, viewheight = 0, glversion = 0;
  std::string info, boxtext;
  // The information box waits for its button: the wait's first frame presses it.
  nested = [&](TKVXApplication& app) {
    if (!app.dialog(app.msgdialog).visible) return;
    boxtext = app.getcaptionraw(app.msgdialog, app.msgtext);
    app.activate(app.msgdialog, app.msgcentre);
  };
  run([&](TKVXApplication& app, int) {
    glGetIntegerv(GL_DEPTH_BITS, &seen.depth);
    glGetIntegerv(GL_STENCIL_BITS, &seen.stencil);
    glGetIntegerv(GL_ALPHA_BITS, &seen.alpha);
    glGetIntegerv(GL_DEPTH_FUNC, &seen.depthfunc);
    glGetIntegerv(GL_FOG_MODE, &seen.fogmode);
    glGetFloatv(GL_FOG_START, &seen.fogstart);
    glGetFloatv(GL_FOG_END, &seen.fogend);
    glGetIntegerv(GL_VIEWPORT, seen.viewport);
    seen.fog = glIsEnabled(GL_FOG);
    seen.cull = glIsEnabled(GL_CULL_FACE);
    seen.depthtest = glIsEnabled(GL_DEPTH_TEST);
    seen.light1 = glIsEnabled(GL_LIGHT1);
    seen.blend = glIsEnabled(GL_BLEND);
    viewwidth = app.viewwidth;
    viewheight = app.viewheight;
    glversion = app.appopt.glversion;
    info = app.glinfotext();
    app.requestquit();
  });
  EXPECT_GE(seen.depth, 24);
  EXPECT_GE(seen.stencil, 8);
  EXPECT_GE(seen.alpha, 8);
  EXPECT_EQ(seen.depthfunc, GL_LEQUAL);
  EXPECT_TRUE(seen.fog);
  EXPECT_EQ(seen.fogmode, GL_LINEAR);
  EXPECT_FLOAT_EQ(seen.fogstart, 12.0f);
  EXPECT_FLOAT_EQ(seen.fogend, 40.0f);
  EXPECT_TRUE(seen.cull);
  EXPECT_TRUE(seen.depthtest);
  EXPECT_TRUE(seen.light1);
  EXPECT_FALSE(seen.blend);
  EXPECT_GE(glversion, 10);
  // The window size of the options (1024 x 768) on the 1024 x 768 offscreen desktop: 4:3.
  EXPECT_EQ(viewwidth, 1024);
  EXPECT_EQ(viewheight, 768);
  EXPECT_EQ(seen.viewport[2], 1024);
  EXPECT_EQ(seen.viewport[3], 768);
  EXPECT_NEAR(kvx().projaspect, 4.0 / 3.0, 1e-9);
  EXPECT_EQ(info.rfind("GL_DEPTH_BITS=", 0), 0u);
  EXPECT_NE(info.find("GL_STENCIL_BITS=8, "), std::string::npos);
  EXPECT_NE(info.find("GL_STENCIL_FAIL="), std::string::npos);
  EXPECT_EQ(boxtext.rfind("GL_DEPTH_BITS=", 0), 0u);  // shown in the message box
}

TEST_F(RunTest, WindowTakesTheShapeOfItsAspectClass) {
  int w = 0, h = 0;
  TKVXOptions opt;
  run([&](TKVXApplication& app, int frame) {
    if (frame == 1) {
      platform::set_window_size(1000, 700);  // near 4:3 (0.70 against 0.75)
      app.formresize();
      return;
    }
    platform::window_size(w, h);
    opt = app.appopt;
    app.requestquit();
  });
  EXPECT_EQ(opt.mode43, 1);
  EXPECT_EQ(h, 725);  // the mean of 700 and 1000 / (4/3)
  EXPECT_EQ(w, 967);
  EXPECT_EQ(opt.winwidth, 967);
  EXPECT_EQ(opt.winheight, 725);
}

TEST_F(RunTest, FullScreenThatCannotBeHadFallsBackAndEnds) {
  // The offscreen display lists no usable full-screen mode, so mode 1 does not exist.
  int fallbackwindow = 0;
  uint8_t fullscreen = 1;
  configure = [](TKVXApplication& app) {
    TGraphicsPreset full;
    full.fullscreen = true;
    full.fullmode = 1;
    app.setgraphicspreset(full);
    app.applyoptions(0);
    app.appopt.fullmode = 1;
  };
  after = [&](TKVXApplication& app) {
    fallbackwindow = app.appopt.windowsize;
    fullscreen = app.appopt.fullscreen;
  };
  run([](TKVXApplication& app, int) { app.requestquit(); });
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(fullscreen, 0);
  EXPECT_EQ(fallbackwindow, 4);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().first, kHookStartBegins);
  EXPECT_EQ(calls.back().first, kHookShutdown);
  for (auto [x, y] : calls) EXPECT_NE(x, kHookStartup);  // the program ends before start-up finishes
}

}  // namespace
}  // namespace korvex
