// The interim main form: until the main window with its dialogs exists, the program runs
// the framework's application with the game core wired in (shell/corewiring.h) and an empty
// card table. The main form replaces this file: its creation and events call the same
// wiring.
#include "shell/runmainform.h"

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "framework/gl/glwindow.h"
#include "framework/korvex.h"
#include "platform/sys/instance.h"
#include "platform/window.h"
#include "shell/corewiring.h"
#include "tableview/tableenv.h"

namespace Unit1 {

namespace {

// Smoke runs (tests): ROVI_EXIT_AFTER_FRAMES ends the program after that many frames and
// prints the hook codes it saw, in order (leave calls aside), and every message box it showed;
// ROVI_FRAME_DELAY_MS makes each frame take that long (a slow machine).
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
    app.windowtitle = "Schafkopf";
    corewiring::createobjects(app);

    const long limit = envnumber("ROVI_EXIT_AFTER_FRAMES");
    const long delay = envnumber("ROVI_FRAME_DELAY_MS");
    long frames = 0;
    std::string seen, boxes, lastbox;
    app.apphook = [&](int x, int y) {
      if (x > 0) {
        corewiring::onelement(app, x, y);
        return;
      }
      if (x != korvex::kHookFrame) {
        // Leave calls (-14) come with every hit test of the overlay; they are left out.
        if (x != korvex::kHookElementLeave) {
          seen += ' ';
          seen += std::to_string(x);
        }
        if (x == korvex::kHookStartup) corewiring::onstartup(app);
        if (x == korvex::kHookShutdown) corewiring::onshutdown(app);
        return;
      }
      if (sys::raiserequested()) platform::raise_window();
      corewiring::onframe(app);
      glu::drawdefaulttable(app);
      if (limit <= 0) return;
      if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      if (app.haselement(app.msgdialog, app.msgtext) && app.dialog(app.msgdialog).visible) {
        const std::string line = boxline(app);
        if (line != lastbox) boxes += line + "\n";
        lastbox = line;
      }
      if (++frames >= limit) app.requestquit();
    };

    app.run();
    if (limit > 0) seen.append(" -2*").append(std::to_string(frames));
    app.shutdown();
    corewiring::freeobjects();
    if (limit > 0) std::printf("%shooks:%s\n", boxes.c_str(), seen.c_str());
    if (app.endunasked) code = 1;  // ended by a fatal error or a failed display change
  }
  if (video) platform::quit_video();
  return code;
}

}  // namespace Unit1
