// The program on a real X display (run on Xvfb with SDL_VIDEODRIVER=x11): pointer
// clicks made by the X server's test extension (xdotool) reach a dialog button through the
// window's events and the hit test.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "framework/gl/glwindow.h"
#include "framework/korvex.h"
#include "platform/window.h"

namespace korvex {
namespace {

// Moves the X pointer to (x, y) on the screen and clicks the left button there.
bool xclick(int x, int y) {
  const std::string cmd =
      "xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1 >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

TEST(RealWindow, SyntheticClicksActivateADialogButtonOnce) {
  reset_for_test();
  TKVXApplication app(&glframeside());
  app.windowtitle = "Klicktest";
  int32_t dialog = 0, button = 0;
  std::vector<std::pair<int, int>> hooks;
  std::string driver;
  int frame = 0, clicks = 0;
  bool clicked = true, timedout = false;
  // Generous: on a loaded machine a frame may take long.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);

  // Where an element's centre is on the screen.
  const auto screenpoint = [&](int32_t d, int32_t e, int dx) {
    const TKVXDialog& dlg = app.dialog(d);
    const TKVXElement& el = dlg.element(e);
    const double vx = dlg.x + el.x + el.width / 2.0 + dx, vy = dlg.y + el.y + el.height / 2.0;
    int left = 0, top = 0;
    platform::window_position(left, top);
    return std::make_pair(left + static_cast<int>(std::lround(vx * app.viewwidth / 807.0)),
                          top + static_cast<int>(std::lround(vy * app.viewheight / 607.0)));
  };

  app.apphook = [&](int x, int y) {
    hooks.emplace_back(x, y);
    if (x == kHookStartup) {
      dialog = app.createdialog(200, 150, 400, 300, 1, "h", 0, 0, "", 1.0f);
      button = app.addsizedelement(et_button, 100, 100, 200, 80, 2, "Klick");
      app.opendialog(dialog);
    }
    if (x != kHookFrame || y != kHookFrame) return;
    ++frame;
    if (frame == 1) driver = platform::video_driver();
    if (driver != "x11") {
      app.requestquit();
      return;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      timedout = true;  // the clicks never arrived
      app.requestquit();
      return;
    }
    // The first click once the dialog has faded in completely.
    const TKVXFade& fade = app.dialog(dialog).fade;
    if (fade.direction != 0 || fade.shown != 1) return;
    // One click at a time, each once the one before has been seen and its button is up again.
    const auto seen = std::count(hooks.begin(), hooks.end(), std::make_pair(dialog, button)) +
                      std::count(hooks.begin(), hooks.end(), std::make_pair(int{kHookTableClick}, int{kHookTableClick}));
    if (!clicked && seen >= clicks) clicked = true;
    if (clicked && app.buttondown == 0) {
      if (clicks < 2) {
        // On the button, then beside it (still inside the dialog).
        const auto [sx, sy] = screenpoint(dialog, button, clicks == 0 ? 0 : 150);
        if (!xclick(sx, sy)) {
          ADD_FAILURE() << "xdotool could not click";
          app.requestquit();
          return;
        }
      } else {
        app.requestquit();
        return;
      }
      ++clicks;
      clicked = false;
    }
  };
  app.run();
  app.shutdown();
  platform::close_window();

  ASSERT_EQ(driver, "x11") << "the X server did not start; SDL fell back to another driver";
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), std::make_pair(dialog, button)), 1);
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), std::make_pair(int{kHookTableClick}, int{kHookTableClick})), 1);
  EXPECT_FALSE(timedout) << "after " << frame << " frames";
}

}  // namespace
}  // namespace korvex
