// The resting frame: the rule that decides between drawing and resting, the dialogs'
// fingerprint and motion query, and the frame loop with a window side that counts what it
// is asked to do: a resting frame draws nothing but still runs the application's step, and
// anything that changes is drawn by the very next frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxrest.h"
#include "tests/framework/fwtest.h"

namespace korvex {
namespace {

TEST(RestRule, RestsOnlyWhileNothingAsksForAFrame) {
  TRestState base;
  base.drawnonce = true;
  base.sincedrawn = 100;
  ASSERT_TRUE(restframe(base));

  struct Case {
    const char* what;
    std::function<void(TRestState&)> change;
  };
  const Case drawn[] = {
      {"no window side", [](TRestState& s) { s.window = false; }},
      {"benchmark or minimal drawing", [](TRestState& s) { s.keepdrawing = true; }},
      {"first-run frame count", [](TRestState& s) { s.firstruncheck = true; }},
      {"nothing drawn yet", [](TRestState& s) { s.drawnonce = false; }},
      {"a window message", [](TRestState& s) { s.input = true; }},
      {"the fingerprint changed", [](TRestState& s) { s.changed = true; }},
      {"something moves", [](TRestState& s) { s.moving = true; }},
      {"the refresh is due", [](TRestState& s) { s.sincedrawn = kRestRefreshMs; }},
  };
  for (const Case& c : drawn) {
    TRestState s = base;
    c.change(s);
    EXPECT_FALSE(restframe(s)) << c.what;
  }
}

TEST(FrameInterval, ASelfMovingSceneMayAskForFewerFramesButNeverMore) {
  struct Case {
    const char* what;
    int refresh, scene;
    bool busy;
    int64_t interval;
  };
  const Case cases[] = {
      {"the display's rate without a wish", 60, 0, false, 16666},
      {"a slower scene at 60 Hz", 60, 30, false, 33333},
      {"a slower scene at 144 Hz", 144, 30, false, 33333},
      {"a scene wanting more than the display", 30, 60, false, 33333},
      {"the dialogs move: the display's rate", 60, 30, true, 16666},
      {"a refresh rate of 0 counts as 1", 0, 30, false, 1000000},
      {"a negative wish", 60, -5, false, 16666},
  };
  for (const Case& c : cases) EXPECT_EQ(frameinterval(c.refresh, c.scene, c.busy), c.interval) << c.what;
}

TEST(SceneDelay, AFrameWaitsUntilItsProcessorTimeFitsTheShare) {
  struct Case {
    const char* what;
    int64_t framecpuus;
    double share;
    int64_t delay;
  };
  const Case cases[] = {
      {"not measured yet", 0, 0.05, 0},
      {"a cheap frame (drawing in hardware)", 500, 0.05, 10},
      {"a software frame of 60 ms at 5 %", 60000, 0.05, 1200},
      {"at 10 %", 60000, 0.10, 600},
      {"a frame too slow for any share waits only up to the refresh", 2000000, 0.05, kRestRefreshMs},
      {"no share: no wait", 60000, 0.0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(scenedelayms(c.framecpuus, c.share), c.delay) << c.what;
}

TEST(RestWait, TheApplicationsTimeBoundsTheWaitUpToTheRefresh) {
  struct Case {
    const char* what;
    int64_t sincedrawn;
    int stepwait;
    int wait;
  };
  const Case cases[] = {
      {"no time of the application's: the framework's step", 0, -1, kRestStepMs},
      {"a long time of the application's", 0, 1000, 1000},
      {"a time beyond the refresh ends at the refresh", 4500, 1000, 500},
      {"a step due at once", 100, 0, 0},
      {"the refresh overdue", kRestRefreshMs + 20, 1000, 0},
      {"a time longer than the refresh itself", 0, 60000, static_cast<int>(kRestRefreshMs)},
  };
  for (const Case& c : cases) EXPECT_EQ(restwaitms(c.sincedrawn, c.stepwait), c.wait) << c.what;
}

// A dialog on the screen with a button, a text field, a marker button and a list.
class RestDialogs : public fwtest::Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    d = plaindialog(0);
    button = app().addsizedelement(et_button, 10, 10, 100, 30, 2, "Weiter");
    field = app().addsizedelement(et_textfield, 10, 50, 100, 30, 2, "Name");
    marker = app().addsizedelement(et_button, 10, 90, 100, 30, 2, "Ja");
    app().element(d, marker).style = 8;
    app().dialog(d).visible = 1;
    app().curdialog = d;
    hidden = plaindialog(0);
    hiddenbutton = app().addsizedelement(et_button, 10, 10, 100, 30, 2, "Zurück");
    settle();
  }
  // Every fade at its end, as after a few drawn frames.
  void settle() {
    app().updatefades();
    clock::fake(clock::now() + 1000);
    app().updatefades();
  }
  int32_t d = 0, button = 0, field = 0, marker = 0, hidden = 0, hiddenbutton = 0;
};

TEST_F(RestDialogs, MotionQueryNamesWhatChangesByItself) {
  ASSERT_FALSE(dialogsmoving(app()));
  struct Case {
    const char* what;
    std::function<void(TKVXApplication&)> change;
    bool moving;
  };
  const Case cases[] = {
      {"a dialog fading in", [&](TKVXApplication& a) { a.dialog(d).fade.direction = 1; }, true},
      {"an element fading out", [&](TKVXApplication& a) { a.element(d, button).fade.direction = 2; }, true},
      {"a hint fading", [&](TKVXApplication& a) { a.hintfades[3].direction = 1; }, true},
      {"a timed ramp", [&](TKVXApplication& a) { a.appopt.ramps[4].mode = 1; }, true},
      {"the caret of a field being edited", [&](TKVXApplication& a) { a.element(d, field).active = 1; }, true},
      {"the pointer over a button", [&](TKVXApplication& a) { a.element(d, button).mouse = 1; }, true},
      {"a button pressed", [&](TKVXApplication& a) { a.element(d, button).mouse = 2; }, true},
      {"the keyboard focus on a button",
       [&](TKVXApplication& a) {
         a.kbfocus = 1, a.kbfocusdialog = d, a.kbfocuselement = button;
       },
       true},
      {"the turning marker of the dialog's focus", [&](TKVXApplication& a) { a.dialog(d).keyfocus = marker; }, true},
      {"a plain button with the dialog's focus", [&](TKVXApplication& a) { a.dialog(d).keyfocus = button; }, false},
      {"the pointer over a disabled button",
       [&](TKVXApplication& a) {
         a.element(d, button).mouse = 1;
         a.element(d, button).enabled = 0;
       },
       false},
      {"the pointer state of a hidden dialog", [&](TKVXApplication& a) { a.element(hidden, hiddenbutton).mouse = 1; },
       false},
      {"a hidden element being edited",
       [&](TKVXApplication& a) {
         a.element(d, field).active = 1;
         a.element(d, field).visible = 0;
       },
       false},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change(app());
    EXPECT_EQ(dialogsmoving(app()), c.moving) << c.what;
    TearDown();
  }
  SetUp();  // the fixture's own tear-down follows
}

TEST_F(RestDialogs, FingerprintSeesWhatTheDialogsShowAndNothingElse) {
  struct Case {
    const char* what;
    std::function<void(TKVXApplication&)> change;
    bool changes;
  };
  const std::string longtext(60, 'x');
  const Case cases[] = {
      {"a caption", [&](TKVXApplication& a) { a.setcaption(d, button, "Los"); }, true},
      {"a long caption kept in the string store", [&](TKVXApplication& a) { a.setcaption(d, field, longtext); }, true},
      {"an element hidden", [&](TKVXApplication& a) { a.element(d, button).visible = 0; }, true},
      {"an element disabled", [&](TKVXApplication& a) { a.element(d, button).enabled = 0; }, true},
      {"a check box ticked", [&](TKVXApplication& a) { a.element(d, button).checked = 1; }, true},
      {"a dialog moved", [&](TKVXApplication& a) { a.dialog(d).x += 5; }, true},
      {"another dialog opened", [&](TKVXApplication& a) { a.dialog(hidden).visible = 1; }, true},
      {"the dialog closed", [&](TKVXApplication& a) { a.dialog(d).visible = 0; }, true},
      {"the pointer over a button", [&](TKVXApplication& a) { a.element(d, button).mouse = 1; }, true},
      {"the keyboard focus", [&](TKVXApplication& a) { a.kbfocus = 1, a.kbfocuselement = button; }, true},
      {"a hidden dialog's caption", [&](TKVXApplication& a) { a.setcaption(hidden, hiddenbutton, "Ende"); }, false},
      {"the same caption again", [&](TKVXApplication& a) { a.setcaption(d, button, "Weiter"); }, false},
      {"nothing", [](TKVXApplication&) {}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    const uint64_t before = dialogprint(app());
    c.change(app());
    EXPECT_EQ(dialogprint(app()) != before, c.changes) << c.what;
    TearDown();
  }
  SetUp();
}

// A window side that draws nothing and counts: buffer swaps are drawn frames, and a queued
// message comes out of the next message processing.
class CountingSide final : public TKVXFrameSide {
 public:
  std::vector<TResEntry> displaymodes() override { return {}; }
  void passstate(TKVXApplication&, int) override {}
  void clearframe(TKVXApplication&) override {}
  void drawreflections(TKVXApplication&) override {}
  void drawdialogs(TKVXApplication&) override {}
  void swapbuffers(TKVXApplication&) override { ++swaps; }
  void processmessages(TKVXApplication& app, bool) override {
    if (messages == 0) return;
    --messages;
    app.restinput = 1;
  }
  bool waitmessage(TKVXApplication&, int timeoutms) override {
    waits.push_back(timeoutms);
    return messages > 0;
  }
  void cursor(TKVXApplication& app, int& x, int& y) override { x = app.mousex, y = app.mousey; }
  void release(TKVXApplication&) override {}
  void errorbox(const std::string&, const std::string&) override {}

  int swaps = 0, messages = 0;
  std::vector<int> waits;
};

class RestLoop : public fwtest::Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    side.swaps = side.messages = 0;
    side.waits.clear();
    scene = 1;
    moving = false;
    steps = reststeps = 0;
    onstep = nullptr;
    app_ = std::make_unique<TKVXApplication>(&side);
    app().refreshrate = 100000;  // the frame cap of the drawn frames takes no time here
    app().runstarttick = static_cast<int64_t>(clock::now());
    app().sceneprint = [this] { return scene; };
    app().scenemoving = [this] { return moving; };
    cpu = 0;  // frames take no processor time unless a test says so
    app().cpuclock = [this] { return cpu; };
    app().apphook = [this](int x, int) {
      if (x != kHookFrame) return;
      ++steps;
      if (app().resting) ++reststeps;
      if (onstep) onstep();
    };
  }
  // The first frames: drawn, with the framework's own dialogs faded in (the clock stands
  // still unless a test moves it). True when both were drawn.
  bool start() {
    const bool first = frame();
    clock::fake(clock::now() + 1000);
    return frame() && first;
  }
  // One frame; true when it was drawn.
  bool frame() {
    const int before = side.swaps;
    app().framestep(0);
    return side.swaps > before;
  }

  CountingSide side;
  uint64_t scene = 1;
  bool moving = false;
  int64_t cpu = 0;
  int steps = 0, reststeps = 0;
  std::function<void()> onstep;
};

TEST_F(RestLoop, UnchangedScreenRestsButTheApplicationStillSteps) {
  EXPECT_TRUE(start());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(frame()) << i;
  EXPECT_EQ(steps, 7);  // every frame ran the application's step
  EXPECT_EQ(reststeps, 5);
  EXPECT_EQ(app().resting, 0);
  ASSERT_EQ(side.waits.size(), 5u);
  for (const int w : side.waits) {
    EXPECT_GT(w, 0);
    EXPECT_LE(w, kRestStepMs);
  }
}

TEST_F(RestLoop, TheApplicationsStepTimeIsHowLongARestingFrameWaits) {
  int stepwait = 1000;
  app().restwait = [&stepwait] { return stepwait; };
  ASSERT_TRUE(start());
  EXPECT_FALSE(frame());
  stepwait = 20;  // the application has work soon again (a computer player's turn)
  EXPECT_FALSE(frame());
  clock::fake(clock::now() + kRestRefreshMs - 300);
  stepwait = 1000;
  EXPECT_FALSE(frame());
  EXPECT_EQ(side.waits, (std::vector<int>{1000, 20, 300}));
}

TEST_F(RestLoop, ASelfMovingSceneDrawsAtItsRateAndAFadeAtTheDisplays) {
  app().refreshrate = 1000;  // 1 ms a frame: the cap's sleeps stay short
  app().scenerate = [] { return 500; };
  ASSERT_TRUE(start());
  moving = true;  // the title screen's cards
  ASSERT_TRUE(frame());
  EXPECT_EQ(app().frameintervalus, 2000) << "the scene's rate";
  const int32_t d = plaindialog(0);
  app().dialog(d).visible = 1;
  app().dialog(d).fade.direction = 1;  // a dialog fading in over the title screen
  ASSERT_TRUE(frame());
  EXPECT_EQ(app().frameintervalus, 1000) << "the display's rate";
  app().dialog(d).fade.direction = 0;
  app().transitionon = 1;  // a fade of the whole screen
  ASSERT_TRUE(frame());
  EXPECT_EQ(app().frameintervalus, 1000);
  app().transitionon = 0;
  ASSERT_TRUE(frame());
  EXPECT_EQ(app().frameintervalus, 2000);
}

TEST_F(RestLoop, ASceneAtItsOwnRateKeepsToItsShareOfTheProcessor) {
  app().refreshrate = 1000;
  app().scenerate = [] { return 30; };
  int64_t framecost = 60000;  // a software-drawn title frame: 60 ms of processor time
  onstep = [&] {
    if (!app().resting) cpu += framecost;
  };
  ASSERT_TRUE(start());
  moving = true;  // the title screen's cards
  // The average of the frames' cost settles.
  for (int i = 0; i < 40; ++i) {
    clock::fake(clock::now() + kRestRefreshMs);
    ASSERT_TRUE(frame()) << i;
  }
  const int64_t delay = scenedelayms(framecost, kSceneCpuShare);
  ASSERT_NEAR(app().framecpuus, framecost, 100);
  ASSERT_GT(delay, 500);
  EXPECT_FALSE(frame()) << "right after a drawn frame the scene rests";
  clock::fake(clock::now() + delay - 20);
  EXPECT_FALSE(frame());
  clock::fake(clock::now() + 20);
  EXPECT_TRUE(frame()) << "its time is earned";
  EXPECT_FALSE(frame());
  side.messages = 1;  // a click goes through at once
  frame();
  EXPECT_TRUE(frame());
  const int32_t d = plaindialog(0);
  app().dialog(d).visible = 1;
  app().dialog(d).fade.direction = 1;  // a fade keeps every frame drawn
  EXPECT_TRUE(frame());
  EXPECT_TRUE(frame());
  app().dialog(d).fade.direction = 0;
  // Without a rate of its own (a game's cards in flight) the scene draws every frame.
  app().scenerate = [] { return 0; };
  EXPECT_TRUE(frame());
  EXPECT_TRUE(frame());
  // Cheap frames (drawing in hardware) keep the scene's rate once their average settles.
  app().scenerate = [] { return 30; };
  framecost = 200;
  for (int i = 0; i < 40; ++i) {
    clock::fake(clock::now() + kRestRefreshMs);
    ASSERT_TRUE(frame()) << i;
  }
  for (int i = 0; i < 40; ++i) {
    clock::fake(clock::now() + 40);
    EXPECT_TRUE(frame()) << i;
  }
}

TEST_F(RestLoop, AnythingThatChangesIsDrawnByTheNextFrame) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"the scene changed in a resting step (a card played)", [this] { onstep = [this] { scene = 2; }; }},
      {"a dialog opened in a resting step",
       [this] {
         onstep = [this] {
           const int32_t d = plaindialog(0);
           app().dialog(d).visible = 1;
         };
       }},
      {"the scene started moving", [this] { moving = true; }},
      {"a window message (a click)", [this] { side.messages = 1; }},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_TRUE(start());
    ASSERT_FALSE(frame()) << c.what;
    c.change();
    frame();  // the resting frame that meets the change
    onstep = nullptr;
    EXPECT_TRUE(frame()) << c.what;
    TearDown();
  }
  SetUp();
}

TEST_F(RestLoop, AMessageSkipsTheRestingStepAndIsDrawnAtOnce) {
  ASSERT_TRUE(start());
  side.messages = 1;
  steps = 0;
  EXPECT_FALSE(frame());  // the message is handled, nothing else
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(frame());
  EXPECT_EQ(app().restinput, 0);
  EXPECT_FALSE(frame());
}

TEST_F(RestLoop, MotionKeepsEveryFrameDrawnAndTheRefreshComesAfterItsTime) {
  ASSERT_TRUE(start());
  moving = true;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(frame()) << i;
  moving = false;
  EXPECT_FALSE(frame());  // the last moving frame drew where the motion ended
  clock::fake(clock::now() + kRestRefreshMs);
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
}

TEST_F(RestLoop, BenchmarkRunsAndTheFirstRunCountNeverRest) {
  app().uncapped = 1;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame());
  app().uncapped = 0;
  app().firstruncheck = 1;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame());
}

TEST_F(RestLoop, RestingFramesLeaveTheMeasuredRateAlone) {
  ASSERT_TRUE(start());
  app().sampletick = app().secondtick = static_cast<int64_t>(clock::now());
  app().appinfo.ring = {12, 12, 12, 12, 12};
  app().appinfo.rate = 60;
  app().appinfo.ringindex = 3;
  moving = true;
  ASSERT_TRUE(frame());
  moving = false;
  const int32_t counted = app().framecounter;
  for (int i = 0; i < 20; ++i) ASSERT_FALSE(frame());
  clock::fake(clock::now() + kRestRefreshMs - 500);  // a long rest: it would make slow samples
  ASSERT_FALSE(frame());
  moving = true;
  ASSERT_TRUE(frame());
  EXPECT_FLOAT_EQ(app().appinfo.rate, 60.0f);
  EXPECT_FLOAT_EQ(app().appinfo.ring[2], 12.0f);
  EXPECT_EQ(app().framecounter, counted + 1);
}

}  // namespace
}  // namespace korvex
