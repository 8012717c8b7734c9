#pragma once
// The program's main form started in an open hidden window (SDL_VIDEODRIVER=offscreen, or an
// X server), for tests that look at whole frames of the program.
#include "framework/gl/glwindow.h"
#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "platform/window.h"
#include "tests/shell/mainform.h"

namespace mainform {

// A hidden w x h window with its GL context; false (with the reason in
// platform::last_error) when none opens.
inline bool openhiddenwindow(int w, int h) {
  platform::WindowConfig cfg;
  cfg.width = w;
  cfg.height = h;
  cfg.hidden = true;
  return platform::open_window(cfg);
}

// The window shape of the options for a w x h window.
inline void shapeoptions(korvex::TKVXOptions& o, int w, int h) {
  o.aspect = static_cast<float>(w) / static_cast<float>(h);
  o.mode43 = o.aspect < 1.34f;
  o.mode169 = o.aspect > 1.7f;
  o.mode54 = 0;
  o.mode1610 = 0;
  o.modefree = !o.mode43 && !o.mode169;
}

// The framework's GL set-up, pictures and fonts in the open w x h window, then the main
// form's start-up; the dialogs laid out for the window. The start-up applies the window size
// and shape of the options: the test's are set again (an X server lets the window grow;
// under the offscreen driver it stays).
inline void startinwindow(StartedForm& program, int w, int h) {
  program.start(10000, &korvex::glframeside(), [w, h](korvex::TKVXApplication& a) {
    shapeoptions(a.appopt, w, h);
    a.appopt.detail3d = 4;
    a.initgl();
    a.readglversion(true);
    a.setviewport(w, h);
    a.loadkvxtextures(a.appopt.kvxfolder);
    ui::loadfontsandsurfaces(a);
  });
  korvex::TKVXApplication& a = *program.app;
  a.windowed = 0;
  platform::set_window_size(w, h);
  shapeoptions(a.appopt, w, h);
  a.setviewport(w, h);
  a.layoutdialogs(1, -1, 0);
}

}  // namespace mainform
