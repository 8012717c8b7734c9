// The window's input events as the framework's message filter takes them, and the window
// actions of the overlay's handles and the framework's own dialogs.
#include "framework/gl/glneighbours.h"
#include "framework/korvex.h"
#include "platform/window.h"

namespace korvex::glneighbours {

void appmessage(TKVXApplication& app, const platform::Event& ev) {
  using platform::EventKind;
  // The filter gets shift as plain 0 or 1, while formkeydown below receives the full set of
  // modifier bits.
  const uint8_t shift = (ev.shift & platform::kShift) != 0 ? 1 : 0;
  switch (ev.kind) {
    case EventKind::MouseMove:
      app.appmessage({wm_mousemove, 0, shift});
      break;
    case EventKind::KeyDown:
      // The filter sees the key first (hook -8, navigation), then the window's handler.
      app.appmessage({wm_keydown, ev.key, shift});
      app.formkeydown(ev.key, ev.shift);
      break;
    case EventKind::KeyUp:
      app.appmessage({wm_keyup, ev.key, shift});
      break;
    case EventKind::Text:
      // The text goes out byte by byte, so a character encoded in two bytes arrives as two wm_char
      // messages. The cast keeps bytes from 128 up positive where char is signed.
      for (const char c : ev.text) app.appmessage({wm_char, static_cast<uint8_t>(c), 0});
      break;
    default:
      break;
  }
}

void appactivate(TKVXApplication& app) {
  app.appactivate();
  app.appmessage({wm_activation, 0, 0});
}

void appdeactivate(TKVXApplication& app) {
  app.appdeactivate();
  // A window that lost focus by being minimised sends no activation message; one that is still
  // visible does.
  if (!platform::window_minimized()) app.appmessage({wm_activation, 0, 0});
}

void appminimize(TKVXApplication& app) { app.appminimize(); }

void apprestore(TKVXApplication& app) { app.apprestore(); }

void bindwindow(TKVXApplication& app) {
  // dx and dy are steps from the window's present state, which is why it is read anew on each
  // call: at left 100, a dx of 5 moves it to 105.
  app.onwindowdrag = [](int dx, int dy, bool resize) {
    if (resize) {
      int w = 0, h = 0;
      platform::window_size(w, h);
      platform::set_window_size(w + dx, h + dy);
    } else {
      int left = 0, top = 0;
      platform::window_position(left, top);
      platform::set_window_position(left + dx, top + dy);
    }
  };
  TKVXApplication::TKVXWindowOps& ops = app.windowops;
  ops.minimize = [] { platform::minimize_window(); };
  // The callbacks hold app by reference, so it must outlive them.
  ops.snap = [&app] {
    int left = 0, top = 0, w = 0, h = 0;
    platform::window_position(left, top);
    platform::window_size(w, h);
    const platform::DisplayMode screen = platform::desktop_mode();
    const TWindowPlace p = snaptoedges(left, top, w, h, screen.width, screen.height);
    // The window is moved only if snapping changed its place, but the options below record the
    // place either way, so an unsnapped position is kept too.
    if (p.left != left || p.top != top) platform::set_window_position(p.left, p.top);
    app.appopt.winleft = p.left;
    app.appopt.wintop = p.top;
  };
  ops.applywindowsize = [&app] { app.applywindowsize(); };
  ops.setresolution = [&app](int mode) { app.setresolution(mode, true); };
  ops.reinitgl = [&app] { app.initgl(); };
  ops.reloadtextures = [&app] { app.loadkvxtextures(app.appopt.kvxfolder); };
  ops.glinfo = [&app] { app.glinfotext(); };
}

}  // namespace korvex::glneighbours
