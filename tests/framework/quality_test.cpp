// The first-run quality test: speed classes, the settings chosen from the frame counts, the
// full-screen mode, the report, the windowed-start switches, the whole test over a fake
// bench, and once on a real window (SDL_VIDEODRIVER=offscreen).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "framework/gl/glwindow.h"
#include "framework/korvex.h"
#include "framework/kvxquality.h"
#include "platform/sys/files.h"
#include "platform/window.h"

namespace korvex {
namespace {

tFullScreen modes(const std::vector<TResEntry>& list) {
  tFullScreen f;
  f.fill(list);
  return f;
}

const std::vector<TResEntry> kDesktop = {{640, 480, 32}, {800, 600, 16}, {800, 600, 32}, {1024, 768, 32},
                                         {1280, 1024, 32}, {1920, 1080, 32}};

TEST(QualityChoice, SpeedClassesStandForFrameCounts) {
  const std::pair<int, int> cases[] = {{0, 0}, {59, 0}, {60, 1}, {119, 1}, {120, 2}, {199, 2}, {200, 3}, {900, 3}};
  for (auto [probe, cls] : cases) EXPECT_EQ(speedclass(probe), cls) << probe;
  EXPECT_EQ(classframes(1), 60);
  EXPECT_EQ(classframes(2), 120);
  EXPECT_EQ(classframes(3), 200);
  EXPECT_EQ(classframes(0), 0);
}

TEST(QualityChoice, EachClassStartsInItsOwnModeAndGoesDown) {
  const tFullScreen all = modes(kDesktop);
  EXPECT_EQ(all.mode(classmode(all, 3)).width, 1280);
  EXPECT_EQ(all.mode(classmode(all, 2)).width, 1024);
  EXPECT_EQ(all.mode(classmode(all, 1)).width, 800);
  EXPECT_EQ(all.mode(classmode(all, 1)).bits, 32);
  EXPECT_EQ(classmode(all, 0), 0);
  const tFullScreen small = modes({{640, 480, 16}, {1024, 768, 16}});
  EXPECT_EQ(small.mode(classmode(small, 3)).width, 640) << "1024 x 768 only at 32 bits counts";
  EXPECT_EQ(classmode(modes({{1920, 1080, 32}}), 3), 0);
}

TEST(QualityChoice, SettingsFollowTheCounts) {
  struct Case {
    TQualityCounts c;
    int penalty;
    bool aux;
    // bits32, effects, soft, resclass, texture, detail3d, effectsdetail
    std::array<int, 7> want;
  };
  const Case cases[] = {
      {{0, 200, 0, 0}, 0, true, {1, 1, 1, 4, 3, 5, 2}},
      {{0, 179, 0, 0}, 0, false, {1, 1, 0, 4, 3, 4, 2}},
      {{0, 150, 0, 0}, 0, true, {1, 1, 1, 4, 3, 4, 2}},
      {{0, 149, 0, 0}, 0, true, {1, 1, 1, 3, 3, 4, 2}},
      {{0, 129, 0, 0}, 0, true, {1, 1, 1, 3, 3, 3, 1}},
      {{0, 119, 0, 0}, 0, true, {1, 1, 1, 3, 2, 3, 1}},
      {{0, 99, 0, 0}, 0, true, {1, 1, 0, 2, 2, 2, 1}},
      {{0, 60, 0, 0}, 0, true, {1, 1, 0, 2, 2, 2, 1}},
      {{0, 42, 0, 0}, 8, true, {1, 1, 0, 2, 2, 2, 1}},  // the penalty lowers 50 to 42
      {{0, 49, 160, 0}, 0, true, {1, 0, 0, 3, 2, 4, 1}},
      {{0, 49, 80, 0}, 0, true, {1, 0, 0, 2, 2, 3, 1}},
      {{90, 10, 79, 0}, 0, true, {0, 0, 0, 2, 2, 4, 1}},
      {{89, 10, 79, 0}, 0, true, {0, 0, 0, 1, 2, 2, 1}},
      {{29, 10, 79, 0}, 0, true, {0, 0, 0, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    TKVXQuality q;
    choosequality(c.c, c.penalty, c.aux, q);
    const std::array<int, 7> got = {q.bits32, q.effects, q.softshadows, q.resclass, q.texturedetail, q.detail3d,
                                    q.effectsdetail};
    EXPECT_EQ(got, c.want) << "i " << c.c.i << " j " << c.c.j << " k " << c.c.k;
  }
}

// The settings the counts choose (with auxiliary buffers), as one row.
std::array<int, 7> settings(TQualityCounts c, int penalty) {
  TKVXQuality q;
  choosequality(c, penalty, true, q);
  return {q.bits32, q.effects, q.softshadows, q.resclass, q.texturedetail, q.detail3d, q.effectsdetail};
}

// The test leaves out the plain scene at 640 x 480 wherever the settings do not read its
// count: over a grid of counts and penalties, the settings then stay the same whatever that
// count is, and where they read it some count changes them.
TEST(QualityChoice, ThePlainCountIsReadOnlyWhereTheTestMeasuresIt) {
  for (const int penalty : {0, 8})
    for (int j = 0; j <= 210; j += 3)
      for (int k = 0; k <= 210; k += 3) {
        TQualityCounts slow{0, j, k, 0}, fast{200, j, k, 0};
        EXPECT_EQ(settings(slow, penalty) != settings(fast, penalty), plaincountread(slow, penalty))
            << "j " << j << " k " << k << " penalty " << penalty;
      }
}

// Likewise the plain scene at 800 x 600: where the shadow scene's count, after the heavy
// scene's lift, reaches a look with effects, neither that count nor the one at 640 x 480
// changes the settings; where it does not, some count does.
TEST(QualityChoice, ThePlainCountAt800IsReadOnlyWhereTheTestMeasuresIt) {
  for (const int penalty : {0, 8})
    for (int j = 0; j <= 210; j += 3) {
      std::set<std::array<int, 7>> seen;
      for (int k = 0; k <= 210; k += 3)
        for (const int i : {0, 200}) seen.insert(settings(TQualityCounts{i, j, k, 0}, penalty));
      EXPECT_EQ(seen.size() > 1, plain800read(TQualityCounts{0, j, 0, 0}, penalty))
          << "j " << j << " penalty " << penalty;
    }
}

TEST(QualityChoice, HeavyShadowsDrawnFastLiftTheShadowCount) {
  struct Case {
    int l, cls, j, penalty;
  };
  const Case cases[] = {{45, 0, 200, 0}, {39, 0, 30, 0}, {28, 2, 200, 0}, {28, 1, 120, 0},
                        {16, 1, 120, 0}, {15, 1, 30, 8}, {15, 3, 30, 8}};
  for (const Case& c : cases) {
    TQualityCounts counts{10, 30, 10, c.l};
    int penalty = 0;
    adjustcounts(counts, c.cls, penalty);
    EXPECT_EQ(counts.j, c.j) << c.l << " class " << c.cls;
    EXPECT_EQ(penalty, c.penalty) << c.l << " class " << c.cls;
  }
}

TEST(QualityChoice, FullScreenModeFallsBackToSmallerSizesThenFewerBits) {
  struct Case {
    std::vector<TResEntry> list;
    int resclass;
    bool bits32;
    TResEntry want;  // width 0: none
  };
  const Case cases[] = {
      {kDesktop, 4, true, {1920, 1080, 32}},
      {{{1024, 768, 32}, {800, 600, 32}}, 4, true, {1024, 768, 32}},
      {{{800, 600, 32}}, 3, true, {800, 600, 32}},
      {{{1024, 768, 16}, {800, 600, 16}}, 3, true, {800, 600, 16}},
      {{{640, 480, 16}, {800, 600, 32}}, 2, false, {640, 480, 16}},
      {{{640, 480, 32}}, 1, true, {640, 480, 32}},
      {{{1920, 1080, 32}}, 2, true, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const tFullScreen f = modes(c.list);
    TKVXQuality q;
    q.resclass = c.resclass;
    q.bits32 = c.bits32;
    const int32_t mode = choosefullmode(f, q, 1920, 1080);
    if (c.want.width == 0) {
      EXPECT_EQ(mode, 0);
      continue;
    }
    ASSERT_NE(mode, 0) << c.resclass;
    EXPECT_EQ(f.mode(mode).width, c.want.width) << c.resclass;
    EXPECT_EQ(f.mode(mode).bits, c.want.bits) << c.resclass;
  }
}

TEST(QualityChoice, PresetForTheGraphicsDialog) {
  TKVXQuality q;
  q.effects = 1;
  q.softshadows = 1;
  q.texturedetail = 3;
  q.detail3d = 5;
  q.effectsdetail = 2;
  const TGraphicsPreset p = qualitypreset(q, 7, true);
  EXPECT_TRUE(p.fullscreen);
  EXPECT_EQ(p.fullmode, 7);
  EXPECT_TRUE(p.effectboxes && p.shadows && p.reflections && p.softshadows);
  EXPECT_EQ(p.texturedetail, 2) << "the chosen texture detail is not kept";
  EXPECT_EQ(p.detail3d, 5);
  EXPECT_EQ(p.effectsdetail, 2);
  EXPECT_FALSE(qualitypreset(q, 7, false).softshadows);
  q.effects = 0;
  const TGraphicsPreset off = qualitypreset(q, 7, true);
  EXPECT_FALSE(off.shadows || off.reflections || off.softshadows);
  const TGraphicsPreset windowed = qualitypreset(q, 0, true);
  EXPECT_FALSE(windowed.fullscreen);
  EXPECT_FALSE(windowed.effectboxes);
}

TEST(QualityChoice, WindowedStartSwitches) {
  TGraphicsPreset p;
  TKVXQuality q;
  EXPECT_FALSE(windowedpreset('1', 1024, p, q));
  EXPECT_FALSE(windowedpreset('\0', 1024, p, q));
  ASSERT_TRUE(windowedpreset('2', 1024, p, q));
  EXPECT_FALSE(p.fullscreen);
  EXPECT_EQ(p.windowsize, 3);
  EXPECT_FALSE(p.effectboxes);
  ASSERT_TRUE(windowedpreset('2', 799, p, q));
  EXPECT_EQ(p.windowsize, 1);
  ASSERT_TRUE(windowedpreset('3', 1280, p, q));
  EXPECT_TRUE(p.effectboxes);
  EXPECT_FALSE(p.shadows || p.reflections || p.softshadows);
  EXPECT_EQ(p.texturedetail, 2);
  EXPECT_EQ(p.detail3d, 3);
  EXPECT_EQ(p.effectsdetail, 1);
  EXPECT_EQ(q.effects, 0);
  EXPECT_EQ(q.detail3d, 3);
}

TEST(QualityChoice, ReportLines) {
  TKVXQuality q;
  q.counts = {0, 60, 0, 0};
  q.speedclass = 1;
  q.probe = 83;
  EXPECT_EQ(qualityreport(q),
            "640x480x16:0\n\r800x600x32(shadow):60\n\r800x600x32:0\n\r800x600x32(shadowHIGH):0\n\rSpeedclass:1 (83)");
}

// A bench that answers with frame counts given by the test.
class FakeBench : public TQualityBench {
 public:
  int probe = 0;
  std::map<std::pair<int, int>, int> counts;  // (width, kind) -> frames
  bool can640 = true, aux = false;
  std::vector<std::string> log;

  void open() override { log.push_back("open"); }
  bool prepare(int32_t width, int32_t height) override {
    log.push_back("prepare " + std::to_string(width) + "x" + std::to_string(height));
    width_ = width;
    return width != 640 || can640;
  }
  void idle(int32_t) override {}
  void warmup() override { log.push_back("warm up"); }
  int32_t frames(int32_t kind, int32_t ms) override {
    EXPECT_EQ(ms, 1001);
    log.push_back("frames " + std::to_string(kind));
    if (!probed_) {
      probed_ = true;
      return probe;
    }
    return counts[{width_, kind}];
  }
  void restore() override { log.push_back("restore"); }
  bool auxbuffers() override { return aux; }
  int32_t screenwidth() override { return 1920; }
  int32_t screenheight() override { return 1080; }

 private:
  int width_ = 0;
  bool probed_ = false;
};

class QualityRun : public testing::Test {
 protected:
  void SetUp() override {
    app.fullscr.fill(kDesktop);
    app.apphook = [this](int x, int y) { hooks.emplace_back(x, y); };
  }
  std::vector<std::pair<int, int>> hooks;
  FakeBench bench;
  TKVXApplication app;  // last: its end calls the hook
};

TEST_F(QualityRun, TheLowestSpeedClassChoosesClassTwoAndDetailTwo) {
  bench.probe = 80;
  qualitytest(app, bench, false);
  const TKVXQuality& q = app.quality;
  EXPECT_EQ(q.speedclass, 1);
  EXPECT_EQ(q.counts.j, 60);
  EXPECT_EQ(q.resclass, 2);
  EXPECT_EQ(q.detail3d, 2);
  EXPECT_EQ(q.texturedetail, 2);
  EXPECT_EQ(q.bits32, 1);
  EXPECT_EQ(q.effects, 1);
  EXPECT_EQ(q.softshadows, 0);
  EXPECT_EQ(bench.log, (std::vector<std::string>{"open", "prepare 800x600", "warm up", "frames 2", "restore"}))
      << "no full measurement when the class has a mode";
  EXPECT_EQ(app.firstruncheck, 1) << "the check two seconds into the run is armed";
  EXPECT_EQ(hooks, (std::vector<std::pair<int, int>>{{kHookTestWindow, kHookTestWindow},
                                                     {kHookTestWindow, kHookTestWindow},
                                                     {kHookTestOver, kHookTestOver}}));
  const int32_t mode = choosefullmode(app.fullscr, q, 1920, 1080);
  EXPECT_EQ(app.fullscr.mode(mode).width, 800);
  EXPECT_EQ(app.fullscr.mode(mode).bits, 32);
}

TEST_F(QualityRun, TheHighestClassGoesToTheScreensSize) {
  bench.probe = 260;
  bench.aux = true;
  qualitytest(app, bench, false);
  EXPECT_EQ(app.quality.speedclass, 3);
  EXPECT_EQ(app.quality.resclass, 4);
  EXPECT_EQ(app.quality.detail3d, 5);
  EXPECT_EQ(app.quality.effectsdetail, 2);
  EXPECT_EQ(app.quality.softshadows, 1);
}

// The tests' plain look: the chosen size and mode stay, the effects go and the 3-D detail
// comes down to 3; a lower detail stays.
TEST_F(QualityRun, ThePlainLookKeepsTheSizeAndDropsTheEffects) {
  bench.probe = 260;
  bench.aux = true;
  qualitytest(app, bench, false);
  const int32_t mode = choosefullmode(app.fullscr, app.quality, 1920, 1080);
  TGraphicsPreset p = qualitypreset(app.quality, mode, true);
  ASSERT_TRUE(p.shadows && p.reflections && p.softshadows);
  ASSERT_EQ(p.detail3d, 5);
  plainpreset(p);
  EXPECT_TRUE(p.fullscreen);
  EXPECT_EQ(p.fullmode, mode);
  EXPECT_FALSE(p.shadows || p.reflections || p.softshadows);
  EXPECT_EQ(p.detail3d, 3);
  EXPECT_EQ(p.effectsdetail, 2);
  p.detail3d = 2;
  plainpreset(p);
  EXPECT_EQ(p.detail3d, 2);
}

// Below the classes the scenes at 800 x 600 are measured, the probe's count standing for the
// shadow scene; the plain scenes only where the settings read their counts, or for the
// report.
TEST_F(QualityRun, BelowTheClassesTheScenesAreMeasuredThatDecide) {
  const std::vector<std::string> shadows = {"open", "prepare 800x600", "warm up", "frames 2", "frames 3"};
  std::vector<std::string> plain800 = shadows;
  plain800.push_back("frames 1");
  std::vector<std::string> with640 = plain800;
  with640.insert(with640.end(), {"prepare 640x480", "frames 1"});
  struct Case {
    int probe, k, l;
    bool report;
    int scenes;  // 0 the shadow scenes, 1 and the plain one at 800 x 600, 2 and at 640 x 480
    int i, j, measuredk, resclass;
  };
  const Case cases[] = {
      {30, 70, 45, false, 0, 0, 200, 0, 4},            // 45 heavy-shadow frames count as the fastest
      {55, 70, 10, false, 0, 0, 55, 0, 2},             // the shadow scene decides
      {30, 90, 10, false, 1, 30 + 90 + 10, 30, 90, 2},  // the plain scene at 800 x 600 decides
      {30, 70, 10, false, 2, 95, 30, 70, 2},           // the slowest looks read the count at 640 x 480
      {55, 70, 10, true, 2, 95, 55, 70, 2},            // the report shows every count
  };
  for (const Case& c : cases) {
    FakeBench bench;
    bench.probe = c.probe;
    bench.counts = {{{640, 1}, 95}, {{800, 1}, c.k}, {{800, 3}, c.l}};
    hooks.clear();
    app.runstate = c.report ? 3 : 0;  // the report's box does not wait
    qualitytest(app, bench, c.report);
    std::vector<std::string> want = c.scenes == 2 ? with640 : c.scenes == 1 ? plain800 : shadows;
    want.push_back("restore");
    const TQualityCounts& got = app.quality.counts;
    EXPECT_EQ(bench.log, want) << "probe " << c.probe << " k " << c.k << " l " << c.l;
    EXPECT_EQ(got.i, c.i) << "probe " << c.probe << " k " << c.k << " l " << c.l;
    EXPECT_EQ(got.j, c.j) << "probe " << c.probe << " k " << c.k << " l " << c.l;
    EXPECT_EQ(got.k, c.measuredk) << "probe " << c.probe << " k " << c.k << " l " << c.l;
    EXPECT_EQ(app.quality.resclass, c.resclass) << "probe " << c.probe << " k " << c.k << " l " << c.l;
    EXPECT_EQ(hooks.size(), c.scenes == 2 ? 5u : 4u) << "-17 at the start, once per test size, and -18";
  }
}

TEST_F(QualityRun, AClassWithoutItsModeIsMeasuredWithAPenalty) {
  app.fullscr.fill({{1920, 1080, 32}});
  bench.probe = 70;
  bench.can640 = false;  // no plain count: it is made from the others
  bench.counts = {{{800, 1}, 50}, {{800, 3}, 10}};
  qualitytest(app, bench, false);
  const TQualityCounts& c = app.quality.counts;
  EXPECT_EQ(app.quality.speedclass, 1);
  EXPECT_EQ(c.j, 70) << "the probe's count stands for the shadow scene";
  EXPECT_EQ(c.l, 10);
  EXPECT_EQ(c.k, 0) << "the shadow scene reaches a look with effects: no plain scene is measured";
  EXPECT_EQ(c.i, 0);
  EXPECT_EQ(app.quality.resclass, 2);
  EXPECT_EQ(app.quality.detail3d, 2);
}

TEST_F(QualityRun, ATooLowColourDepthMeasuresNothing) {
  app.depthtoolow = 1;
  bench.probe = 300;
  qualitytest(app, bench, true);
  EXPECT_EQ(bench.log, (std::vector<std::string>{"open"}));
  EXPECT_EQ(app.quality.probe, 0);
  EXPECT_EQ(app.quality.bits32, 0);
}

// The program started with the first-run switch on the offscreen window: the test runs
// before the window is set up, the frame loop follows.
TEST(QualityWindow, TheFirstRunSwitchMeasuresBeforeTheProgramStarts) {
  reset_for_test();
  static char prog[] = "schafkopf", sw[] = "/1";
  char* args[] = {prog, sw};
  sys::init_args(2, args);
  std::vector<int> codes;
  TKVXQuality seen;
  bool handles = false, shown = false;
  {
    TKVXApplication app(&glframeside());
    int frames = 0;
    app.apphook = [&](int x, int y) {
      if (x != kHookFrame) codes.push_back(x == kHookTestFrame ? 100 + y : x);
      if (x == kHookFrame && y == kHookFrame && ++frames == 1) {
        handles = static_cast<bool>(app.onwindowdrag);
        shown = platform::window_shown();
      }
      if (x == kHookFrame && y == kHookFrame && frames == 2) app.requestquit();
    };
    app.run();
    seen = app.quality;
    app.shutdown();
  }
  sys::init_args(1, args);
  platform::close_window();

  EXPECT_GT(seen.probe, 0);
  // The window the test opened is the program's: on the screen, its handles bound.
  EXPECT_TRUE(shown);
  EXPECT_TRUE(handles) << "the overlay's move and size handles act on the first run too";
  ASSERT_GE(codes.size(), 4u);
  EXPECT_EQ(codes[0], kHookTestWindow);
  EXPECT_EQ(codes[1], kHookTestWindow);
  EXPECT_EQ(codes[2], 102) << "the probe draws the shadow scene";
  // Every test frame comes before the end of the test, and the program starts after it.
  const auto over = std::find(codes.begin(), codes.end(), kHookTestOver);
  ASSERT_NE(over, codes.end());
  EXPECT_EQ(std::find_if(over, codes.end(), [](int c) { return c > 100; }), codes.end());
  EXPECT_NE(std::find(over, codes.end(), kHookStartBegins), codes.end());
  EXPECT_NE(std::find(over, codes.end(), kHookStartup), codes.end());
}

// Closing the window (or SIGTERM) while the first-run test measures ends the program once
// the set-up is done; it is not lost to the start of the frame loop.
TEST(QualityWindow, AQuitDuringTheFirstRunTestEndsTheProgram) {
  reset_for_test();
  static char prog[] = "schafkopf", sw[] = "/1";
  char* args[] = {prog, sw};
  sys::init_args(2, args);
  int loopframes = 0;
  bool asked = false;
  {
    TKVXApplication app(&glframeside());
    app.apphook = [&](int x, int y) {
      if (x == kHookTestFrame && !asked) {
        asked = true;
        app.formclose();
      }
      // A lost request would keep the loop running: end it here so the test cannot hang.
      if (x == kHookFrame && y == kHookFrame && ++loopframes == 5) app.requestquit();
    };
    app.run();
    app.shutdown();
  }
  sys::init_args(1, args);
  platform::close_window();

  EXPECT_TRUE(asked);
  EXPECT_EQ(loopframes, 0) << "the frame loop ran after the window was closed";
}

}  // namespace
}  // namespace korvex
