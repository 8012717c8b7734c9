// The application object without a window: quitting, the hook in nested and wireframe
// frames, the idle rule across frames, the exception display and the mouse handlers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/korvex.h"
#include "platform/sys/clock.h"
#include "platform/sys/errors.h"

namespace korvex {
namespace {

using Calls = std::vector<std::pair<int, int>>;

class HeadlessApp : public testing::Test {
 protected:
  void SetUp() override {
    reset_for_test();
    // The framework's overlay is always shown: its elements get a leave call (-14) on every
    // hit test, which these tests do not look at.
    app.apphook = [this](int x, int y) {
      if (x != kHookElementLeave) calls.emplace_back(x, y);
    };
  }
  int framecalls() const {
    int n = 0;
    for (auto [x, y] : calls) n += x == kHookFrame;
    return n;
  }
  Calls calls;
  TKVXApplication app;
};

TEST_F(HeadlessApp, QuitWithoutCloseQueryEndsAtOnce) {
  app.runstate = 2;
  EXPECT_FALSE(app.quitting());
  app.requestquit();
  EXPECT_TRUE(app.quitting());
  EXPECT_EQ(app.finalscreenshown, 1);  // nothing to show before the end
}

TEST_F(HeadlessApp, CloseQueryShowsTheFinalDialogFirst) {
  int asked = 0;
  app.closequery = [&] {
    if (++asked == 1) {
      app.finalscreenshown = 1;  // the application's final dialog is on screen now
      return false;
    }
    return true;
  };
  app.runstate = 2;
  app.requestquit();
  EXPECT_EQ(app.runstate, 2);
  EXPECT_EQ(app.finalscreenshown, 1);
  app.requestquit();
  EXPECT_EQ(app.runstate, 3);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(app.quitunasked());
}

TEST_F(HeadlessApp, NestedFramesTellTheHookByY) {
  bool nested = false;
  app.apphook = [&](int x, int y) {
    calls.emplace_back(x, y);
    if (x == kHookFrame && !nested) {
      nested = true;
      app.framestep(1);  // a wait inside the application's frame work
    }
  };
  app.framestep(0);
  EXPECT_EQ(calls, (Calls{{kHookFrame, kHookFrame}, {kHookFrame, 0}}));
}

TEST_F(HeadlessApp, WireframePassesCallTheHookPerPassAndKeepTheToggle) {
  app.appopt.wireframe = 1;
  std::vector<int> wireseen;
  bool nest = true;
  app.apphook = [&](int x, int y) {
    if (x != kHookFrame) return;
    wireseen.push_back(app.appopt.wireframe);
    if (y == kHookFrame && nest) {
      nest = false;
      app.framestep(1);  // a wait inside pass 1
    }
  };
  app.framestep(0);
  // Outer pass 1 (filled: the toggle reads 0), the nested frame's pass 1 (inside a filled
  // pass it draws filled only), then the outer wireframe pass.
  EXPECT_EQ(wireseen, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(app.appopt.wireframe, 1);

  wireseen.clear();
  app.appopt.wireonly = 1;
  app.framestep(0);
  EXPECT_EQ(wireseen, (std::vector<int>{1}));  // the wireframe pass alone
}

TEST_F(HeadlessApp, InactiveAfterFiveSecondsOnlyEveryFiftiethFrameDraws) {
  app.idlesleepms = 0;
  app.runstarttick = static_cast<int64_t>(sys::ticks()) - 6000;
  app.appactive = 0;
  std::vector<int> drawn;
  app.apphook = [&](int x, int) {
    if (x == kHookFrame) drawn.push_back(app.appinfo.totalframes);
  };
  for (int i = 0; i < 120; ++i) app.framestep(0);
  EXPECT_EQ(drawn, (std::vector<int>{50, 100}));
  EXPECT_EQ(app.throttledframes, 100);  // counted up to 100
  EXPECT_EQ(app.appinfo.overlaywanted, 1);

  // Keep-running counts the window as active: every frame draws again.
  drawn.clear();
  app.appopt.keeprunning = 1;
  for (int i = 0; i < 3; ++i) app.framestep(0);
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_EQ(app.throttledframes, 0);
}

TEST_F(HeadlessApp, IdleFramesDoNotSpoilTheMeasuredRate) {
  app.idlesleepms = 0;
  app.appinfo.ring = {12, 12, 12, 12, 12};
  app.appinfo.rate = 60;
  app.appinfo.ringindex = 3;
  const int64_t now = static_cast<int64_t>(sys::ticks());
  app.sampletick = app.secondtick = now;  // no sample falls into these frames
  app.runstarttick = now - 6000;
  app.appactive = 0;
  app.framestep(0);  // the first idle frame keeps the rate
  EXPECT_EQ(app.throttledframes, 1);
  app.appinfo.ring = {1, 1, 1, 1, 1};  // what slow idle samples would leave
  app.appinfo.rate = 5;
  app.appactive = 1;
  app.framestep(0);
  EXPECT_FLOAT_EQ(app.appinfo.rate, 60.0f);
  EXPECT_FLOAT_EQ(app.appinfo.ring[0], 12.0f);
  EXPECT_EQ(app.appinfo.ringindex, 3);
  EXPECT_EQ(app.throttledframes, 0);
}

TEST_F(HeadlessApp, NoThrottleTutorialAndYoungRunsKeepDrawing) {
  app.idlesleepms = 0;
  app.appactive = 0;
  app.runstarttick = static_cast<int64_t>(sys::ticks()) - 6000;
  app.nothrottle = 1;
  app.framestep(0);
  app.nothrottle = 0;
  app.tutorialrunning = [] { return true; };
  app.framestep(0);
  app.tutorialrunning = nullptr;
  app.runstarttick = static_cast<int64_t>(sys::ticks());  // the game controller reset the start
  app.framestep(0);
  EXPECT_EQ(framecalls(), 3);
}

TEST_F(HeadlessApp, FocusOrThePointerComingBackEndsTheIdleSlowdownAtOnce) {
  app.idlesleepms = 0;
  for (const bool pointer : {false, true}) {
    app.runstarttick = static_cast<int64_t>(sys::ticks()) - 6000;
    app.appactive = 0;
    app.appinfo.totalframes = 1;
    calls.clear();
    app.framestep(0);
    app.framestep(0);
    ASSERT_EQ(framecalls(), 0);  // idle: no frame drawn
    // The pointer enters the still unfocused window, or the focus comes back.
    if (pointer) {
      app.pointerentered();
    } else {
      app.appactive = 1;
      app.appactivate();
      app.appactive = 0;  // even when it goes again at once, the next seconds run fully
    }
    for (int i = 0; i < 3; ++i) app.framestep(0);
    EXPECT_EQ(framecalls(), 3) << pointer;
  }
}

TEST_F(HeadlessApp, SocketErrorsAreIgnoredOthersEndTheProgram) {
  app.runstate = 2;
  app.onexception(sys::SocketError("connection reset"));
  EXPECT_EQ(app.runstate, 2);
  EXPECT_EQ(app.endunasked, 0);
  app.onexception(sys::RangeError("Range check error: stack = 21"));
  EXPECT_EQ(app.runstate, 3);
  EXPECT_EQ(app.endunasked, 1);
}

TEST_F(HeadlessApp, MouseHandlersTrackButtonsAndRaiseTableClicks) {
  int inputs = 0;
  app.oninput = [&] { ++inputs; };
  app.minimisedbyframework = 1;
  app.formmousedown(2, 0, 30, 40);  // no dialog element takes it: a click on the table
  EXPECT_EQ(calls, (Calls{{kHookTableClick, kHookTableClick}}));
  EXPECT_EQ(app.buttondown, 1);
  EXPECT_EQ(app.rightbutton, 1);
  EXPECT_EQ(app.pressflag, 1);
  EXPECT_EQ(app.minimisedbyframework, 0);
  EXPECT_EQ(app.mousex, 30);
  EXPECT_EQ(app.mousey, 40);
  app.formmouseup(2, 0, 31, 41);
  EXPECT_EQ(app.buttondown, 0);
  app.formmousewheel(0, 120, 5, 6);
  EXPECT_EQ(inputs, 3);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(HeadlessApp, ShutdownRaisesItsHookOnce) {
  app.shutdown();
  app.shutdown();
  EXPECT_EQ(calls, (Calls{{kHookShutdown, kHookShutdown}}));
}

TEST(HeadlessAppLife, DestructorShutsDownWhenNobodyDid) {
  Calls calls;
  {
    TKVXApplication app;
    app.apphook = [&](int x, int y) { calls.emplace_back(x, y); };
    EXPECT_EQ(app.resolutions.count, 27);
    EXPECT_EQ(app.onactivate ? 1 : 0, 1);
    app.onactivate(3, 7);  // the default activation remembers the pair
    EXPECT_EQ(app.lastactivedialog, 3);
    EXPECT_EQ(app.lastactiveelement, 7);
  }
  EXPECT_EQ(calls, (Calls{{kHookShutdown, kHookShutdown}}));
}

}  // namespace
}  // namespace korvex
