// The frame's window side on SDL2 and OpenGL: pass state, buffers, window messages.
#include <GL/gl.h>

#include "framework/gl/glneighbours.h"
#include "framework/gl/glwindow.h"
#include "framework/gl/kvxglstate.h"
#include "framework/korvex.h"
#include "platform/window.h"

namespace korvex {

namespace {

// The window messages as the form's handlers take them.
void dispatch(TKVXApplication& app, const platform::Event& ev) {
  using platform::EventKind;
  switch (ev.kind) {
    case EventKind::Quit:
      app.formclose();
      break;
    case EventKind::MouseDown:
      app.formmousedown(ev.button, ev.shift, ev.x, ev.y);
      break;
    case EventKind::MouseUp:
      app.formmouseup(ev.button, ev.shift, ev.x, ev.y);
      break;
    case EventKind::Wheel:
      app.formmousewheel(ev.shift, ev.wheel, ev.x, ev.y);
      break;
    case EventKind::MouseMove:
    case EventKind::KeyDown:
    case EventKind::KeyUp:
    case EventKind::Text:
      glneighbours::appmessage(app, ev);
      break;
    case EventKind::Resize:
      app.formresize();
      break;
    case EventKind::Activate:
      // The flag changes before the handler is called, so code reached from appactivate already
      // sees the application as active; Deactivate keeps the same order.
      app.appactive = 1;
      glneighbours::appactivate(app);
      break;
    case EventKind::Deactivate:
      app.appactive = 0;
      glneighbours::appdeactivate(app);
      break;
    case EventKind::Minimize:
      glneighbours::appminimize(app);
      break;
    case EventKind::Restore:
      glneighbours::apprestore(app);
      break;
    case EventKind::Enter:
      app.pointerentered();
      break;
    case EventKind::Expose:
      app.run();  // the paint handler: only the first paint does anything
      break;
    case EventKind::None:
      break;
  }
}

class GLFrameSide final : public TKVXFrameSide {
 public:
  std::vector<TResEntry> displaymodes() override {
    std::vector<TResEntry> out;
    // Video is shut down below only when init_video answered true, so a call that did not start it
    // leaves it running. The list is copied into out before that.
    const bool started = platform::init_video();
    for (const platform::DisplayMode& m : platform::display_modes()) out.push_back({m.width, m.height, m.bits});
    if (started) platform::quit_video();
    return out;
  }

  // Pass 2 draws outlines: lines instead of filled faces, no texture, and lighting on whatever the
  // options say. Any other pass draws filled, textured faces with the lighting restored from the
  // options. Both branches set texturing and lighting explicitly, so nothing carries over from the
  // pass before.
  void passstate(TKVXApplication& app, int pass) override {
    if (!platform::window_open()) return;
    glPolygonMode(GL_FRONT_AND_BACK, pass == 2 ? GL_LINE : GL_FILL);
    glDisable(GL_LINE_SMOOTH);
    if (pass == 2) {
      glDisable(GL_TEXTURE_2D);
      glEnable(GL_LIGHTING);
    } else {
      glEnable(GL_TEXTURE_2D);
      restorelighting(app.appopt);
    }
    glEnable(GL_COLOR_MATERIAL);
  }

  void clearframe(TKVXApplication&) override {
    if (!platform::window_open()) return;
    glClear(GL_DEPTH_BUFFER_BIT);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void drawreflections(TKVXApplication& app) override {
    // The mode is 0 until a table view has been handed in, so the test below also skips the
    // reflections then.
    const int mode = glneighbours::tableviewmode();
    if (!app.appopt.reflections || (mode != 1 && mode != 2) || app.appopt.detail3d < 3) return;
    // The two tables are read in step: pass j draws the scene in scenemode[j] and lays it over the
    // screen at alpha[j]. Pass 1, for instance, uses scene mode 3 at 0.322.
    static const int scenemode[4] = {2, 3, 3, 1};
    static const float alpha[4] = {0.18f, 0.322f, 0.14f, 0.032f};
    for (int j = 0; j < 4; ++j) {
      // Holds 0 to 3 while the passes run and goes back to -1 after the loop, so code called from
      // a pass can tell which one it is in.
      app.passindex = j;
      app.stencilbegin();
      glneighbours::drawscene(scenemode[j], 8, 0, 0);
      app.stencilapply();
      // A negative texture number is passed on as 0, as is 0 itself.
      app.compositescreen(2, app.reflecttex > 0 ? app.reflecttex : 0, alpha[j]);
      app.stencilend();
    }
    app.passindex = -1;
  }

  void drawdialogs(TKVXApplication& app) override { app.drawdialogs(0); }

  void swapbuffers(TKVXApplication& app) override {
    if (!platform::window_open()) return;
    if (app.swapavailable) {
      // The interval in force is read on each swap and changed only where it differs: with
      // swapmode 1 and an interval of 0, vsync is switched on. A swapmode other than 0 or 1 leaves
      // the interval alone.
      const int current = platform::swap_interval();
      if (app.swapmode == 0 && current != 0) platform::set_vsync(false);
      if (app.swapmode == 1 && current != 1) platform::set_vsync(true);
    }
    platform::swap_buffers();
  }

  void processmessages(TKVXApplication& app, bool justone) override {
    platform::Event ev;
    while (platform::poll_event(ev)) {
      // Set before dispatch, so the handler already finds it set, and set again for each event in
      // case a handler clears it. With justone the remaining events stay queued for the next call.
      app.restinput = 1;
      dispatch(app, ev);
      if (justone) break;
    }
  }

  bool waitmessage(TKVXApplication& app, int timeoutms) override {
    if (!platform::window_open()) return TKVXFrameSide::waitmessage(app, timeoutms);
    return platform::wait_for_event(timeoutms);
  }

  void cursor(TKVXApplication&, int& x, int& y) override { platform::cursor_position(x, y); }

  void release(TKVXApplication& app) override {
    // Leaving full screen moves, resizes and raises the window, so it comes before donegl.
    if (app.fullscr.switched) app.fullscr.restore();
    app.switched = 0;
    app.donegl();
  }

  void errorbox(const std::string& title, const std::string& text) override {
    platform::message_box(title, text, true);
  }

  void screensize(int& width, int& height) override {
    const bool started = platform::init_video();
    const platform::DisplayMode desk = platform::desktop_mode();
    if (started) platform::quit_video();
    width = desk.width;
    height = desk.height;
  }

  // Before the window opens the options keep the place; setupwindow takes it from there.
  void placewindow(TKVXApplication& app, int left, int top, int width, int height) override {
    // While app.switched is set the call does nothing, so the window keeps its present size and
    // place.
    if (!platform::window_open() || app.switched) return;
    platform::set_window_size(width, height);
    platform::set_window_position(left, top);
  }

  void rereadgl(TKVXApplication& app) override { app.readglversion(false); }
};

}  // namespace

TKVXFrameSide& glframeside() {
  // One object serves the whole process, made on the first call; callers get a reference and must
  // not delete it.
  static GLFrameSide side;
  return side;
}

}  // namespace korvex
