// The main form's run: the framework's application with the main form on it, from the
// creation through the frame loop to the shut-down.
#include "shell/runmainform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "framework/gl/glwindow.h"
#include "framework/korvex.h"
#include "platform/sys/appshare.h"
#include "platform/sys/instance.h"
#include "platform/sys/text.h"
#include "platform/window.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "shell/screendump.h"
#include "shell/screenwatch.h"

namespace Unit1 {

namespace {

// Smoke runs (tests): ROVI_EXIT_AFTER_FRAMES ends the program after that many frames and
// prints the hook codes it saw, in order (leave calls aside), and every message box it showed;
// ROVI_FRAME_DELAY_MS makes each frame take that long (a slow machine); ROVI_SCREEN_DUMP names
// a file that gets the screen report (shell/screendump.h) every frame; ROVI_DRAWING_SPEED
// (frames a second) is what a first start's drawing-speed test takes instead of measuring, so
// that a test chooses the look it checks; ROVI_PLAIN_EFFECTS=1 turns that look's shadows,
// reflections and soft shadows off and its 3-D detail down to 3; ROVI_SCREEN_CHECK=1 has the
// screen watch (shell/screenwatch.h) look at every frame and add its findings to the report.
long envnumber(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::atol(v) : 0;
}

std::string boxline(korvex::TKVXApplication& app) {
  std::string line = "box:";
  const int d = app.msgdialog;
  line += " title=" + app.getcaption(d, 1, false) + " text=" + app.getcaption(d, app.msgtext, false);
  for (const int e : {app.msgleft, app.msgcentre, app.msgright})
    if (app.haselement(d, e) && app.isvisible(d, e)) line += " button=[" + app.getcaption(d, e, false) + "]";
  return line;
}

}  // namespace

int runmainform() {
  // The video system stays up from the desktop-size query to the window's end: opening and
  // closing it again and again fails on a busy X server.
  const bool video = platform::init_video();

  int code = 0;
  {
    korvex::TKVXApplication app(&korvex::glframeside());
    app.windowtitle = applicationtitle(appshare::startedition);
    app.fixeddrawingspeed = static_cast<int32_t>(std::clamp(envnumber("ROVI_DRAWING_SPEED"), 0L, 100000L));
    app.plaineffects = envnumber("ROVI_PLAIN_EFFECTS") > 0;
    Tglapp form(app);
    form.FormCreate();

    const long limit = envnumber("ROVI_EXIT_AFTER_FRAMES");
    const long delay = envnumber("ROVI_FRAME_DELAY_MS");
    const char* dumpenv = std::getenv("ROVI_SCREEN_DUMP");
    const std::string dump = dumpenv ? dumpenv : "";
    long frames = 0, dumpframes = 0;
    std::optional<TScreenWatch> watch;
    if (!dump.empty() && envnumber("ROVI_SCREEN_CHECK") > 0) watch.emplace();
    std::string seen, boxes, lastbox;
    app.apphook = [&](int x, int y) {
      if (x < 0 && x != korvex::kHookFrame && x != korvex::kHookElementLeave) {
        // Leave calls (-14) come with every hit test of the overlay; they are left out.
        seen += ' ';
        seen += std::to_string(x);
      }
      if (x == korvex::kHookFrame && sys::raiserequested()) platform::raise_window();
      form.FormMouseWheelDown(x, y);
      if (x == korvex::kHookFrame && !dump.empty() && form.built()) {
        if (watch) watch->frame(app, form);
        writescreenreport(app, form, dump, ++dumpframes, watch ? watch->lines() : std::string());
      }
      if (x != korvex::kHookFrame || limit <= 0) return;
      if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      if (app.haselement(app.msgdialog, app.msgtext) && app.dialog(app.msgdialog).visible) {
        const std::string line = boxline(app);
        if (line != lastbox) boxes += line + "\n";
        lastbox = line;
      }
      if (++frames >= limit) {
        // The smoke run's report: the game menu the player sees at start.
        if (form.built())
          std::printf("screen: gamemenu=%d title=%s hauptmenu=%d current=%d window=%s\n",
                      int(app.dialog(form.di_gamemenu).visible),
                      sys::cp1252_to_utf8(app.dialog(form.di_gamemenu).title).c_str(),
                      int(app.dialog(form.di_hauptmenu).visible), int(app.curdialog == form.di_hauptmenu),
                      sys::cp1252_to_utf8(app.windowtitle).c_str());
        app.requestquit();
      }
    };

    app.run();
    if (limit > 0) seen.append(" -2*").append(std::to_string(frames));
    app.shutdown();
    shutdownkillpoint("FREEOBJECTS");  // the case base ("brain.txt") is written here
    corewiring::freeobjects();
    shutdownkillpoint("END");
    // What could not be written (a full disk) is told; the run still ends normally.
    app.reportunsaved();
    if (limit > 0) std::printf("%shooks:%s\n", boxes.c_str(), seen.c_str());
    if (app.endunasked) code = 1;  // ended by a fatal error or a failed display change
  }
  if (video) platform::quit_video();
  return code;
}

}  // namespace Unit1
