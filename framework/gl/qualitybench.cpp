// The first-run quality test on the real window: the test surface, the frames of the three
// scenes counted against the clock, and the windowed-start switches.
#include <GL/gl.h>

#include <stdexcept>

#include "framework/gl/glneighbours.h"
#include "framework/korvex.h"
#include "framework/kvxquality.h"
#include "platform/sys/clock.h"
#include "platform/sys/files.h"
#include "platform/window.h"

namespace korvex {

namespace {

// The switch character of the first parameter ("/1", "-9", ...), 0 without one.
char firstswitch() {
  const std::string p = sys::first_param();
  // Only the second character counts: "/1", "-1" and "-12" all give '1', and a lone "/" gives 0.
  return p.size() >= 2 ? p[1] : '\0';
}

// Call it between glBegin(GL_QUADS) and glEnd. The corners run counter-clockwise as seen from +z,
// so the quad still shows when initgl has left face culling on.
void quad(float x, float y, float z, float w, float h) {
  glNormal3f(0.0f, 0.0f, 1.0f);
  glVertex3f(x, y, z);
  glVertex3f(x + w, y, z);
  glVertex3f(x + w, y + h, z);
  glVertex3f(x, y + h, z);
}

// A frame like the table's, for the program's own share of each test frame: a lit cloth,
// rows of blended cards and, for the shadow scenes, their shadows laid through the stencil
// buffer (once, or four times slightly offset for the heavy shadows). The application adds
// its own scene on hook -15.
void drawtestscene(int kind) {
  glClearColor(0.08f, 0.32f, 0.16f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  glBegin(GL_QUADS);
  glColor4f(0.1f, 0.45f, 0.2f, 1.0f);
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 16; ++col) quad(-6.0f + col * 0.75f, -4.5f + row * 0.75f, -10.0f, 0.75f, 0.75f);
  glEnd();
  // Lays 32 cards in four rows of eight. Card 13 falls in column 5, row 1, so without an offset
  // its corner is at x = -4 + 5 = 1 and y = -3 + 1.5 = -1.5.
  const auto cards = [](float dx, float dy, float z) {
    glBegin(GL_QUADS);
    for (int n = 0; n < 32; ++n) quad(-4.0f + (n % 8) * 1.0f + dx, -3.0f + (n / 8) * 1.5f + dy, z, 0.7f, 1.1f);
    glEnd();
  };
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (kind >= 2) {
    const int layers = kind == 3 ? 4 : 1;
    for (int n = 0; n < layers; ++n) {
      glClear(GL_STENCIL_BUFFER_BIT);
      glEnable(GL_STENCIL_TEST);
      // The card shapes write 1 into the stencil and no colour. Replacing instead of counting
      // means overlapping shapes still darken a pixel once per layer.
      glStencilFunc(GL_ALWAYS, 1, 1);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      cards(0.08f + 0.02f * n, -0.08f - 0.02f * n, -9.9f);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glStencilFunc(GL_EQUAL, 1, 1);
      glDisable(GL_LIGHTING);
      // The darkness is shared among the layers: one layer uses alpha 0.35, four use 0.0875 each,
      // which blend to about 0.31 where all of them overlap.
      glColor4f(0.0f, 0.0f, 0.0f, 0.35f / layers);
      glBegin(GL_QUADS);
      // Covers the whole cloth at the same depth the masked cards have just written, so it relies
      // on the GL_LEQUAL depth test set by initgl.
      quad(-6.0f, -4.5f, -9.9f, 12.0f, 9.0f);
      glEnd();
      glEnable(GL_LIGHTING);
      glDisable(GL_STENCIL_TEST);
    }
  }
  glColor4f(0.95f, 0.93f, 0.88f, 0.9f);
  cards(0.0f, 0.0f, -9.8f);
  glDisable(GL_BLEND);
}

class GLBench final : public TQualityBench {
 public:
  explicit GLBench(TKVXApplication& app) : app_(app) {}

  void open() override {
    if (!platform::window_open()) {
      platform::WindowConfig cfg;
      cfg.width = 800;
      cfg.height = 600;
      cfg.borderless = true;
      cfg.title = app_.windowtitle;
      if (!platform::open_window(cfg))
        throw std::runtime_error("Das Fenster konnte nicht geöffnet werden: " + platform::last_error());
    }
    // Has to come before the swap interval is changed, as it makes the context current. On a
    // palette desktop it only sets depthtoolow, and prepare then returns false.
    app_.initgl();
    platform::set_vsync(false);  // frames are counted, not the screen's refreshes
  }

  bool prepare(int32_t width, int32_t height) override {
    if (!platform::window_open() || app_.depthtoolow) return false;
    platform::set_window_size(width, height);
    app_.setviewport(width, height);
    return true;
  }

  void idle(int32_t ms) override {
    const uint64_t until = sys::ticks() + static_cast<uint64_t>(ms);
    while (sys::ticks() < until) {
      if (app_.side) app_.side->processmessages(app_, false);
      sys::sleep_ms(10);
    }
  }

  void warmup() override {
    // With a fixed drawing speed, frames never draws, so there is nothing to warm up.
    if (app_.fixeddrawingspeed > 0) return;
    for (const int32_t kind : {2, 1, 3}) {
      drawtestscene(kind);
      app_.hook(kHookTestFrame, kind);
      platform::swap_buffers();
    }
  }

  int32_t frames(int32_t kind, int32_t ms) override {
    // The fixed speed is in frames per second: 60 over 500 ms gives 30 frames. The product is
    // taken in 64 bits so that it cannot overflow.
    if (app_.fixeddrawingspeed > 0) return static_cast<int32_t>(int64_t(app_.fixeddrawingspeed) * ms / 1000);
    const uint64_t until = sys::ticks() + static_cast<uint64_t>(ms);
    int32_t count = 0;
    // The clock is checked only between frames, so a frame begun just before the end is counted
    // whole.
    while (sys::ticks() < until) {
      drawtestscene(kind);
      app_.hook(kHookTestFrame, kind);
      platform::swap_buffers();
      ++count;
    }
    return count;
  }

  void restore() override {
    platform::set_vsync(true);
    // Sizes the window from the options again, replacing the size set by prepare.
    app_.applywindowsize();
  }

  bool auxbuffers() override {
    // Passing false refreshes noauxbuffers but leaves the stored glversion alone.
    app_.readglversion(false);
    return !app_.appopt.noauxbuffers;
  }

  int32_t screenwidth() override { return platform::desktop_mode().width; }
  int32_t screenheight() override { return platform::desktop_mode().height; }

 private:
  TKVXApplication& app_;
};

}  // namespace

void TKVXApplication::firstruntest() {
  const char sw = firstswitch();
  if (sw != '1' && sw != '9' && firstrunmarker != "first") return;
  GLBench bench(*this);
  qualitytest(*this, bench, sw == '9');
}

void TKVXApplication::windowedstart() {
  displayrequest = 0;
  // Video is started here just to read the desktop width, which must happen before it is shut down
  // again.
  const bool started = platform::init_video();
  const int32_t screenwidth = platform::desktop_mode().width;
  if (started) platform::quit_video();
  TGraphicsPreset preset;
  // Without a preset the options stay untouched and displayrequest remains 0.
  if (!windowedpreset(firstswitch(), screenwidth, preset, quality)) return;
  displayrequest = 1;
  setgraphicspreset(preset);
  applyoptions(0);
}

}  // namespace korvex
