// The profiling timer and its report, the extension test, where the reflection and
// soft-shadow composites lay their quads, and the effects drawn on a real window
// (SDL_VIDEODRIVER=offscreen).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "framework/gl/glwindow.h"
#include "framework/korvex.h"
#include "framework/kvxeffects.h"
#include "framework/kvxtimer.h"
#include "platform/sys/errors.h"
#include "platform/window.h"

namespace korvex {
namespace {

// --- timer ------------------------------------------------------------------------------------

TEST(Timer, ReportGivesTheTotalAndEachSectionsShare) {
  TKVXTimer t;
  // Section 1 runs 500 ms and section 3 runs 1500 ms. The report at 12000 counts 2000 ms from the
  // reset at 10000, giving 25 % and 75 %; section 2 never ran but still gets its line.
  timerreset(t, 3, 10000);
  timerstart(t, 1, 10100);
  timerstop(t, 1, 10600);
  timerstart(t, 3, 10600);
  timerstop(t, 3, 12100);
  EXPECT_EQ(timerreporttext(t, 12000),
            "Zeit gesamt: 2000 ms\n\rNr. 1 : 25 %\n\rNr. 2 : 0 %\n\rNr. 3 : 75 %");
}

TEST(Timer, StopsAddTheTimeSinceTheLastStart) {
  TKVXTimer t;
  timerreset(t, 2, 0);
  timerstart(t, 1, 100);
  timerstop(t, 1, 100);  // the same millisecond: nothing
  EXPECT_EQ(t.totals[1], 0u);
  timerstop(t, 1, 130);
  timerstop(t, 1, 150);  // no new start: again from 100
  // 30 ms from the first of these stops and 50 ms from the second: a stop adds to the total but
  // leaves the start where it was.
  EXPECT_EQ(t.totals[1], 80u);
  timerstart(t, 2, 500);
  timerstop(t, 2, 400);  // before its start: nothing, and no wrap
  EXPECT_EQ(t.totals[2], 0u);
  // Ticks past 2^32 ms still count.
  timerstart(t, 2, 0x100000000ull - 10);
  // 10 ms below 2^32 and 15 ms above it make 25. Cut to 32 bits, this stop would seem to lie
  // before its start and add nothing.
  timerstop(t, 2, 0x100000000ull + 15);
  EXPECT_EQ(t.totals[2], 25u);
  // A new run clears its sections only.
  t.totals[5] = 9;
  timerreset(t, 2, 1000);
  EXPECT_EQ(t.totals[1] + t.totals[2], 0u);
  EXPECT_EQ(t.totals[5], 9u);
}

// Halves go to the even neighbour, so 12.5 becomes 12 and 37.5 becomes 38. The shares need not add
// up to 100: here they make 92, because the total is the time since the reset, not the sum of the
// sections.
TEST(Timer, SharesRoundEachOnItsOwnHalvesToEven) {
  TKVXTimer t;
  timerreset(t, 4, 0);
  const uint64_t totals[] = {100, 300, 333, 0};  // of 800 ms: 12.5, 37.5, 41.625, 0
  for (int n = 1; n <= 4; ++n) t.totals[static_cast<size_t>(n)] = totals[n - 1];
  EXPECT_EQ(timerreporttext(t, 800),
            "Zeit gesamt: 800 ms\n\rNr. 1 : 12 %\n\rNr. 2 : 38 %\n\rNr. 3 : 42 %\n\rNr. 4 : 0 %");
  // A name goes between the number and the colon; an empty one leaves the bare space seen in the
  // reports above.
  t.names[2] = "KI";
  EXPECT_NE(timerreporttext(t, 800).find("Nr. 2 KI: 38 %"), std::string::npos);
}

TEST(Timer, AReportInTheResetsMillisecondShowsNoShares) {
  TKVXTimer t;
  timerreset(t, 2, 5000);
  // Time booked to a section must not lead to a division by the zero total.
  t.totals[1] = 7;
  EXPECT_EQ(timerreporttext(t, 5000), "Zeit gesamt: 0 ms\n\rNr. 1 : 0 %\n\rNr. 2 : 0 %");
  // With no sections the report is the headline alone, without a trailing line break.
  timerreset(t, 0, 5000);
  EXPECT_EQ(timerreporttext(t, 5250), "Zeit gesamt: 250 ms");
}

// Sections run from 1 to 20, so the highest valid index is also the highest valid count. A count
// of 0 is allowed, as the test above shows.
TEST(Timer, SectionsAndCountsPast20AreRangeErrors) {
  TKVXTimer t;
  EXPECT_THROW(timerreset(t, 21, 0), sys::RangeError);
  EXPECT_THROW(timerstart(t, 21, 0), sys::RangeError);
  EXPECT_THROW(timerstop(t, -1, 0), sys::RangeError);
  timerreset(t, 20, 0);
  timerstart(t, 20, 0);
  timerstop(t, 20, 40);
  EXPECT_EQ(t.totals[20], 40u);
}

// --- extension test -------------------------------------------------------------------------

TEST(Extensions, OnlyWholeWordsCountWhereverTheyStand) {
  const std::string text = "GL_ARB_multitexture WGL_EXT_swap_control_tear GL_EXT_bgra WGL_EXT_swap_control";
  struct Case {
    const char* text;
    const char* name;
    bool found;
  };
  // A match needs a word boundary on both sides, and a newline separates words as a space does.
  // The empty name must be refused explicitly, since a plain substring search finds it at position
  // 0.
  const Case cases[] = {
      {text.c_str(), "WGL_EXT_swap_control", true},  // its first occurrence begins a longer name
      {"WGL_EXT_swap_control_tear", "WGL_EXT_swap_control", false},
      {"WGL_EXT_swap_controlX GL_X", "WGL_EXT_swap_control", false},
      {"XWGL_EXT_swap_control", "WGL_EXT_swap_control", false},
      {"GL_EXT_bgra", "GL_EXT_bgra", true},
      {"GL_A\nGL_EXT_bgra ", "GL_EXT_bgra", true},
      {text.c_str(), "GL_ARB_multi", false},
      {"", "GL_EXT_bgra", false},
      {text.c_str(), "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(hasextension(c.text, c.name), c.found) << c.text << " / " << c.name;
}

// --- geometry of the composites --------------------------------------------------------------

TKVXOptions aspect(float ratio, bool m169, bool m1610, bool free) {
  TKVXOptions o;
  // 4:3 applies when no other mode is chosen, so passing at most one true leaves exactly one mode
  // set. The ratio is stored as given and not checked against the mode.
  o.mode43 = !(m169 || m1610 || free);
  o.mode169 = m169;
  o.mode1610 = m1610;
  o.modefree = free;
  o.aspect = ratio;
  return o;
}

TEST(Composite, AlphaDecidesThePassesAndTheBlendedOneIsMirrored) {
  const TKVXOptions o = aspect(4.0f / 3.0f, false, false, false);
  const auto one = compositepasses(2, 0.2f, o);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_TRUE(one[0].additive);
  EXPECT_FLOAT_EQ(one[0].alpha, 0.2f);

  const auto two = compositepasses(2, 0.322f, o);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_FALSE(two[0].additive);
  // The blended pass comes first and carries 0.3 of the given alpha: 0.322 * 0.3 = 0.0966.
  EXPECT_NEAR(two[0].alpha, 0.0966f, 1e-6);
  EXPECT_TRUE(two[1].additive);
  EXPECT_NEAR(two[1].x0, -1.027620f, 1e-5);
  EXPECT_NEAR(two[0].x0, 1.0f - two[1].x0, 1e-6);
  EXPECT_NEAR(two[1].w, 6.17232f, 1e-5);
  EXPECT_NEAR(two[1].h, -4.6255f, 1e-5);
  EXPECT_NEAR(two[1].z0, -4.97f, 1e-5);
  EXPECT_NEAR(two[1].a, 2.475f, 1e-6);

  // Kinds 2 and 3 have tilts of their own, while 1 and 7 share -50.
  const std::pair<int, float> tilts[] = {{2, -20.0f}, {3, -10.0f}, {1, -50.0f}, {7, -50.0f}};
  for (auto [kind, angle] : tilts) {
    const auto p = compositepasses(kind, 0.14f, o);
    EXPECT_FLOAT_EQ(p[0].angle, angle) << kind;
    EXPECT_NEAR(p[0].a, kind == 2 ? 2.475f : 1.65f, 1e-6) << kind;
  }
}

TEST(Composite, WideModesWidenAboutTheCentre) {
  const auto base = compositepasses(2, 0.14f, aspect(4.0f / 3.0f, false, false, false))[0];
  struct Case {
    TKVXOptions opt;
    float factor;
  };
  // The factor is the ratio divided by 4:3, so 16:9 gives 1.333 and 1.6 gives 1.2.
  const Case cases[] = {
      {aspect(16.0f / 9.0f, true, false, false), 16.0f / 9.0f * 0.75f},
      {aspect(1.6f, false, true, false), 1.6f * 0.75f},
      {aspect(2.0f, false, false, true), 1.0f},  // the free mode keeps the 4:3 rectangle
  };
  for (const Case& c : cases) {
    const auto p = compositepasses(2, 0.14f, c.opt)[0];
    EXPECT_NEAR(p.w, base.w * c.factor, 1e-5);
    // The left edge has to move out by half the added width, or the picture would slide sideways.
    EXPECT_NEAR(p.x0 + p.w / 2, base.x0 + base.w / 2, 1e-5);
  }
}

TEST(SoftShadows, EighteenPassesOnFiveTurnsOfACircle) {
  const TBlurGeometry g = blurgeometry(aspect(4.0f / 3.0f, false, false, false));
  // Passes 3 to 20 of 20 are drawn, so corner k belongs to pass k + 3. Pass i stands at turn 5 * i
  // / 20 with radius (i / 20 * 2.4 + 1.5) * 0.005, which is 0.0093 for the first and 0.0195 for
  // the last. The offset is scaled by 0.65 across and 1.15 upwards.
  ASSERT_EQ(g.corners.size(), 18u);
  EXPECT_NEAR(g.w, 6.38484f, 1e-5);
  EXPECT_NEAR(g.h, -4.77775f, 1e-5);
  EXPECT_NEAR(g.x0, -1.12972f, 1e-5);
  EXPECT_NEAR(g.y0, 0.44f, 1e-6);
  EXPECT_NEAR(g.z, -4.97f, 1e-5);
  EXPECT_FLOAT_EQ(g.alpha, 0.3f);
  // The first drawn pass (3 of 20) stands at turn 0.75: straight below the corner.
  const float r3 = (3.0f / 20 * 2.4f + 1.5f) * 0.005f;
  EXPECT_NEAR(g.corners[0][0], g.x0, 1e-5);
  EXPECT_NEAR(g.corners[0][1], g.y0 - 1.15f * r3, 1e-6);
  // The last (20 of 20) after five full turns: straight right, at the largest radius.
  EXPECT_NEAR(g.corners[17][0], g.x0 + 0.65f * 3.9f * 0.005f, 1e-5);
  EXPECT_NEAR(g.corners[17][1], g.y0, 1e-5);

  const TBlurGeometry wide = blurgeometry(aspect(16.0f / 9.0f, true, false, false));
  EXPECT_NEAR(wide.w, 8.51312f, 1e-4);
  EXPECT_NEAR(wide.x0 + wide.w / 2, g.x0 + g.w / 2, 1e-5);
  // Unlike the composite, the soft shadow does widen in the free mode: 1.5 * 0.75 = 1.125 times
  // the 4:3 width.
  EXPECT_NEAR(blurgeometry(aspect(1.5f, false, false, true)).w, 6.38484f * 1.5f * 0.75f, 1e-4);
}

// --- on a real window --------------------------------------------------------------------------

// Runs the program and hands its first frame, before anything else is drawn over it, to
// `onframe`.
void firstframe(const std::function<void(TKVXApplication&)>& onframe) {
  reset_for_test();
  TKVXApplication app(&glframeside());
  app.apphook = [&](int x, int y) {
    if (x != kHookFrame || y != kHookFrame) return;
    onframe(app);
    app.requestquit();
  };
  // This returns once the hook has asked to quit. The application dies with this function, so
  // callers read pixels and GL state inside `onframe` and copy what they need into their own
  // variables.
  app.run();
  app.shutdown();
  platform::close_window();
}

// Needs a current context. The viewport's origin is not added, so this is the centre for a
// viewport that starts at 0, 0.
std::array<GLubyte, 4> centrepixel() {
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  std::array<GLubyte, 4> p{};
  glReadPixels(vp[2] / 2, vp[3] / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
  return p;
}

TEST(ScreenEffects, VsyncIsSetUpFromTheDriver) {
  std::string extensions;
  bool available = false, platformsays = false;
  // Neither 0 nor 1, so a mode that was never copied fails the check below.
  uint8_t mode = 9;
  firstframe([&](TKVXApplication& app) {
    extensions = app.glextensions;
    available = app.swapavailable;
    mode = app.swapmode;
    platformsays = platform::swap_control_available();
  });
  EXPECT_NE(extensions, "");
  EXPECT_EQ(available, platformsays);
  EXPECT_EQ(mode, available ? 1 : 0);

  // Without a context the set-up fails, and the GL start-up takes that as no vsync.
  TKVXApplication headless;
  EXPECT_THROW(headless.setvsync(1), std::runtime_error);
  // Set by hand first, so that zeros afterwards show the call cleared them.
  headless.swapmode = headless.swapavailable = 1;
  headless.readglversion(false);
  EXPECT_EQ(headless.swapmode + headless.swapavailable, 0);
}

TEST(ScreenEffects, CompositeLightsTheSceneAndRestoresDepth) {
  std::array<GLubyte, 4> before{}, after{}, blurred{};
  bool depthtest = false, blurdrawn = false;
  GLboolean depthmask = GL_FALSE;
  firstframe([&](TKVXApplication& app) {
    // A flat grey of about 51 out of 255 gives a known start with room to brighten.
    glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    before = centrepixel();
    EXPECT_TRUE(app.compositescreen(2, 0, 0.322f));
    after = centrepixel();
    // Read before the failing call below, so the state is what the successful composite left
    // behind.
    depthtest = glIsEnabled(GL_DEPTH_TEST);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthmask);
    EXPECT_THROW(app.compositescreen(2, -1, 0.5f), sys::RangeError);
    // Without a shadow picture the soft-shadow passes multiply the frame by white.
    app.screentextures = {};
    blurdrawn = app.blureffect(1);
    blurred = centrepixel();
  });
  EXPECT_GT(after[0], before[0] + 40) << "the additive pass brightens the middle";
  EXPECT_TRUE(depthtest);
  EXPECT_EQ(depthmask, GL_TRUE);
  EXPECT_TRUE(blurdrawn);
  // Multiplying by white keeps the colour; one step is allowed for rounding.
  EXPECT_NEAR(blurred[0], after[0], 1);
}

TEST(ScreenEffects, WithoutAWindowNothingIsDrawn) {
  TKVXApplication headless;
  // The composite returns true here as it does on a real window, so its result does not tell
  // whether anything was drawn; that of the blur does.
  EXPECT_TRUE(headless.compositescreen(2, 0, 0.5f));
  EXPECT_FALSE(headless.blureffect(1));
}

}  // namespace
}  // namespace korvex
