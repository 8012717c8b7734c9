// The headless rules of the application's window and frame: aspect classes, window sizes,
// display-mode list and numbering, window fitting, frame-rate measurement, the idle rule.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/fullscreen.h"
#include "framework/kvxlife.h"
#include "framework/kvxoptions.h"
#include "platform/sys/errors.h"

namespace korvex {
namespace {

TEST(AspectClass, WindowShapesFallIntoTheirClasses) {
  struct Case {
    int w, h;
    Aspect aspect;
    double ratio;
  };
  const Case cases[] = {
      {1024, 600, Aspect::Free, 1024.0 / 600.0},  // 1.7067, not 16:9
      {1280, 1024, Aspect::A54, 1.25},
      {1440, 900, Aspect::A1610, 1.6},
      {1024, 768, Aspect::A43, 4.0 / 3.0},
      {1920, 1080, Aspect::A169, 16.0 / 9.0},
      {1366, 768, Aspect::A169, 16.0 / 9.0},
      {2560, 1080, Aspect::Free, 2.0},    // far from every class: clamped to 2.0
      {1000, 1000, Aspect::Free, 1.25},   // square: clamped to 1.25
      {1000, 596, Aspect::Free, 1000.0 / 596.0},  // nearest the 1024 x 600 shape, not clamped
  };
  for (const Case& c : cases) {
    const TAspectClass a = classifyaspect(c.w, c.h);
    EXPECT_EQ(a.aspect, c.aspect) << c.w << "x" << c.h;
    EXPECT_NEAR(a.ratio, c.ratio, 1e-9) << c.w << "x" << c.h;
  }
  EXPECT_NEAR(classifyaspect(1024, 600).ratio, 1.7067, 1e-4);
}

TEST(AspectClass, OptionsTakeTheClassAndTheProjectionFollows) {
  TKVXOptions opt;
  setaspect(opt, classifyaspect(1440, 900));
  EXPECT_EQ(opt.mode1610, 1);
  EXPECT_EQ(opt.mode43 + opt.mode169 + opt.mode54 + opt.modefree, 0);
  EXPECT_DOUBLE_EQ(projectionaspect(opt, 1440, 900), 1.6);
  EXPECT_EQ(borderoffsets(opt, 1.6), (std::array<int32_t, 3>{90, 68, -20}));

  setaspect(opt, classifyaspect(1280, 1024));
  EXPECT_EQ(opt.mode54, 1);
  EXPECT_DOUBLE_EQ(projectionaspect(opt, 1280, 1024), 4.0 / 3.0);  // 5:4 projects as 4:3
  EXPECT_EQ(borderoffsets(opt, 4.0 / 3.0), (std::array<int32_t, 3>{2, 1, 0}));

  setaspect(opt, classifyaspect(1024, 600));
  EXPECT_EQ(opt.modefree, 1);
  EXPECT_NEAR(projectionaspect(opt, 1024, 600), 1.70667, 1e-5);
  EXPECT_DOUBLE_EQ(projectionaspect(opt, 3000, 1000), 2.0);
  // Free offsets scale with the projection's aspect: at 4/3 they are (112, 88, -24).
  EXPECT_EQ(borderoffsets(opt, 4.0 / 3.0), (std::array<int32_t, 3>{112, 88, -24}));
  opt.freesubmode = 1;
  EXPECT_EQ(borderoffsets(opt, 4.0 / 3.0), (std::array<int32_t, 3>{115, 89, -25}));
  EXPECT_NEAR(projectionaspect(opt, 800, 800), 1024.0 / 600.0, 1e-12);
}

TEST(WindowSizes, TwentySevenEntriesInTheirOrder) {
  const TResObject r = windowsizes();
  ASSERT_EQ(r.count, 27);
  EXPECT_EQ(r.entry(1).width, 640);
  EXPECT_EQ(r.entry(1).height, 480);
  EXPECT_EQ(r.entry(27).width, 1920);
  EXPECT_EQ(r.entry(27).height, 1200);
  EXPECT_EQ(r.entry(4).width, 800);  // the size a failed full-screen switch falls back to
  EXPECT_EQ(r.entry(24).width, 1680);  // 1680 x 1050 stands before 1600 x 1200
  EXPECT_EQ(r.entry(24).height, 1050);
  EXPECT_EQ(r.entry(25).width, 1600);
  EXPECT_EQ(r.entry(25).height, 1200);
  for (int i = 1; i <= r.count; ++i) EXPECT_EQ(r.entry(i).bits, 0);
  EXPECT_THROW(r.entry(0), sys::RangeError);  // entry 0 is not used
  EXPECT_THROW(r.entry(28), sys::RangeError);
}

TEST(DisplayModes, FilterKeepsUsableModesOnce) {
  const std::vector<TResEntry> offered = {
      {800, 600, 32}, {800, 600, 32}, {800, 600, 32},  // one mode at three refresh rates
      {800, 600, 16},  {511, 384, 32},  {512, 384, 32},  {6001, 2000, 32}, {6000, 2000, 16},
      {1024, 768, 24}, {1024, 768, 8},  {0, 0, 32},      {1024, 768, 32},  {800, 600, 32},
  };
  const std::vector<TResEntry> kept = filtermodes(offered);
  const std::vector<std::array<int, 3>> want = {
      {800, 600, 32}, {800, 600, 16}, {512, 384, 32}, {6000, 2000, 16}, {1024, 768, 32}, {800, 600, 32},
  };
  ASSERT_EQ(kept.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(kept[i].width, want[i][0]) << i;
    EXPECT_EQ(kept[i].height, want[i][1]) << i;
    EXPECT_EQ(kept[i].bits, want[i][2]) << i;
  }
}

TEST(DisplayModes, DuplicatesAcrossARemovedEntryAreDroppedToo) {
  // The 24-bit mode between two equal modes leaves the list, so the two become neighbours.
  const auto kept = filtermodes({{800, 600, 32}, {800, 600, 24}, {800, 600, 32}});
  EXPECT_EQ(kept.size(), 1u);
}

TEST(DisplayModes, OneNumberingForListSearchAndText) {
  tFullScreen fs;
  fs.fill({{640, 480, 16}, {800, 600, 32}, {1024, 768, 32}});
  EXPECT_EQ(fs.resolutionscount, 3);
  EXPECT_EQ(fs.findmode(640, 480, 16), 1);
  EXPECT_EQ(fs.findmode(1024, 768, 32), 3);
  EXPECT_EQ(fs.findmode(1024, 768, 16), 0);
  // The number findmode answers names the same mode everywhere.
  const int n = fs.findmode(800, 600, 32);
  EXPECT_EQ(fs.mode(n).width, 800);
  EXPECT_EQ(fs.modetext(n), "800 x 600, 32 Bit");
  int32_t number = 0;
  TResEntry m;
  tFullScreen::makemode(1024, 768, m, 32);
  EXPECT_TRUE(fs.hasmode(m, number));
  EXPECT_EQ(number, 3);
  tFullScreen::makemode(1280, 1024, m, 32);
  EXPECT_FALSE(fs.hasmode(m, number));
  EXPECT_EQ(number, 0);
  EXPECT_THROW(fs.mode(0), sys::RangeError);
  EXPECT_THROW(fs.mode(4), sys::RangeError);

  tFullScreen none;
  none.fill({});
  EXPECT_EQ(none.resolutionscount, 0);
  EXPECT_THROW(none.mode(1), sys::RangeError);
}

TEST(WindowFit, TallWindowsMoveUpAndShrinkDownToTheFirstEntry) {
  const TResObject sizes = windowsizes();
  struct Case {
    int top, height, screen, index;
    int wantheight, wantindex;
    bool moved;
  };
  const Case cases[] = {
      {100, 768, 900, 9, 768, 9, false},   // fits where it is
      {200, 768, 900, 9, 768, 9, true},    // fits once at the top edge
      {0, 1200, 1024, 27, 1000, 23, true}, // 1920x1080, 1600x1200, 1680x1050 are too high
      {0, 768, 600, 9, 600, 8, true},      // down to 1024 x 600
      {0, 480, 400, 1, 400, 1, true},      // not even 640 x 480 fits: the screen's height
      {0, 600, 450, 4, 450, 1, true},      // never below the first real entry
  };
  for (const Case& c : cases) {
    const TFitHeight r = fitheight(c.top, c.height, c.screen, c.index, sizes);
    EXPECT_EQ(r.height, c.wantheight) << c.height << " on " << c.screen;
    EXPECT_EQ(r.index, c.wantindex) << c.height << " on " << c.screen;
    EXPECT_EQ(r.movedtotop, c.moved) << c.height << " on " << c.screen;
  }
}

TEST(WindowFit, EntryWiderThanTheDesktopKeepsItsShape) {
  int w = 0, h = 0;
  fittodesktop(1920, 1200, 1280, w, h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 800);
  fittodesktop(1024, 768, 1920, w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  fittodesktop(640, 100, 1920, w, h);  // a height below 200 counts as 480
  EXPECT_EQ(h, 480);
}

TEST(WindowFit, ClampAndRatio) {
  int w = 300, h = 200;
  clampsize(w, h, 1080, 4.0 / 3.0);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 300);
  w = 1600;
  h = 1200;
  clampsize(w, h, 1000, 4.0 / 3.0);  // higher than the screen
  EXPECT_EQ(h, 1000);
  EXPECT_EQ(w, 1333);

  // A 4:3 window a little too wide becomes 4:3 around the mean height.
  w = 1040;
  h = 768;
  fittoratio(10, 10, w, h, 4.0 / 3.0, 1920, 1080);
  EXPECT_EQ(h, 774);
  EXPECT_EQ(w, 1032);
  // Near the right and bottom edges it takes the room that is left and keeps the shape.
  w = 1200;
  h = 675;
  fittoratio(100, 50, w, h, 16.0 / 9.0, 1280, 720);
  EXPECT_EQ(w, 1180);
  EXPECT_EQ(h, 664);
}

TEST(FrameRate, SamplesAverageAndJumpsReset) {
  TKVXInfo info;
  // The first sample fills the ring: 12 frames in 200 ms.
  EXPECT_FLOAT_EQ(samplestep(info, 12, 200.0), 12.0f);
  EXPECT_FLOAT_EQ(info.rate, 60.0f);
  EXPECT_EQ(info.constant, 10);
  // Within 30 %: one slot changes, the others keep their values.
  samplestep(info, 14, 200.0);
  EXPECT_FLOAT_EQ(info.rate, 62.0f);
  // The rate halves: all five slots take the new value at once.
  samplestep(info, 6, 200.0);
  EXPECT_FLOAT_EQ(info.rate, 30.0f);
  // Elapsed time other than 200 ms scales the count to 200 ms.
  EXPECT_FLOAT_EQ(samplestep(info, 6, 240.0), 5.0f);
  for (int i = 0; i < 10; ++i) samplestep(info, 6, 200.0);
  EXPECT_GE(info.ringindex, 1);
  EXPECT_LE(info.ringindex, 5);
  EXPECT_EQ(ratetext(59.8749f), "59.87");
  info.rate = 60.0f;
  info.texts[1] = "KI-LOG:";
  EXPECT_EQ(fpslabel(info), "FPS 60.00 KI-LOG:");
}

TEST(FrameRate, SecondStepWeightsHistoryAndWrapsTheTotal) {
  TKVXInfo info;
  info.rate = 60.0f;
  info.h1 = 50.0f;
  info.h2 = 40.0f;
  info.h3 = 30.0f;
  info.totalframes = 10001;
  secondstep(info);
  EXPECT_FLOAT_EQ(info.weighted, 0.4f * 60 + 0.3f * 50 + 0.2f * 40 + 0.1f * 30);
  EXPECT_FLOAT_EQ(info.h1, 60.0f);
  EXPECT_FLOAT_EQ(info.h2, 50.0f);
  EXPECT_FLOAT_EQ(info.h3, 40.0f);
  EXPECT_EQ(info.totalframes, 0);
  info.totalframes = 10000;
  secondstep(info);
  EXPECT_EQ(info.totalframes, 10000);
}

TEST(IdleRule, SleepsOnlyWhenEveryConditionHolds) {
  TIdleState base;
  base.runstart = 1000;
  base.now = 6001 + 1000;
  base.active = false;
  base.totalframes = 7;
  EXPECT_TRUE(idleframe(base));

  struct Case {
    const char* what;
    void (*change)(TIdleState&);
  };
  const Case drawn[] = {
      {"active", [](TIdleState& s) { s.active = true; }},
      {"run start unset", [](TIdleState& s) { s.runstart = 0; }},
      {"exactly five seconds", [](TIdleState& s) { s.now = s.runstart + 5000; }},
      {"every 50th frame", [](TIdleState& s) { s.totalframes = 150; }},
      {"keeps drawing", [](TIdleState& s) { s.keepdrawing = true; }},
      {"no throttle asked", [](TIdleState& s) { s.nothrottle = true; }},
      {"first-run count", [](TIdleState& s) { s.firstruncheck = true; }},
      {"tutorial", [](TIdleState& s) { s.tutorial = true; }},
  };
  for (const Case& c : drawn) {
    TIdleState s = base;
    c.change(s);
    EXPECT_FALSE(idleframe(s)) << c.what;
  }
  // Minimised by the framework counts as inactive even when the window has the focus.
  TIdleState s = base;
  s.active = true;
  s.minimisedbyframe = true;
  EXPECT_TRUE(idleframe(s));
}

TEST(Ramps, RiseFallAndStop) {
  std::array<TKVXRamp, kRampCount> r{};
  r[0] = {0.0f, 1, 1000, 400};
  r[1] = {1.0f, 2, 1000, 400};
  r[2] = {0.3f, 0, 1000, 400};
  updateramps(r, 1100);
  EXPECT_FLOAT_EQ(r[0].value, 0.25f);
  EXPECT_FLOAT_EQ(r[1].value, 0.75f);
  EXPECT_FLOAT_EQ(r[2].value, 0.3f);  // idle
  updateramps(r, 1500);
  EXPECT_EQ(r[0].mode, 0);  // finished; the value stays at its last step
  EXPECT_FLOAT_EQ(r[0].value, 0.25f);
  EXPECT_EQ(r[1].mode, 0);
}

TEST(GlVersion, ParsedFromTheVersionString) {
  const std::pair<const char*, int> cases[] = {
      {"1.5.0", 15}, {"2.1", 21}, {"4.5 (Compatibility Profile) Mesa 22.3.6", 45}, {"3", 30},
      {"x.1", 1},    {"", 0},     {nullptr, 0},
  };
  for (auto [text, want] : cases) EXPECT_EQ(parseglversion(text), want) << (text ? text : "null");
}

TEST(FatalError, LibraryNamesAndTypesShapeTheBox) {
  const TErrorBox plain = fatalerrorbox("Range check error", "schafkopf");
  EXPECT_EQ(plain.title, "Error in schafkopf");
  EXPECT_EQ(plain.text, "Range check error");

  const TErrorBox typed =
      fatalerrorbox("Access violation at address 0 in module 'opengl32.dll'. \rType: EAccessViolation\rMore", "x");
  EXPECT_EQ(typed.title, "Error");
  EXPECT_EQ(typed.text, "EAccessViolation in external module 'opengl32.dll'");

  const TErrorBox untyped = fatalerrorbox("Fault in module 'glu32.dll'.", "x");
  EXPECT_EQ(untyped.title, "Error in glu32.dll");
  EXPECT_EQ(untyped.text, "Fault in module 'glu32.dll'.");
}

}  // namespace
}  // namespace korvex
