// Program entry of the Schafkopf edition.
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/mpthread.h"
#include "core/screader.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "framework/gl/glwindow.h"
#include "framework/korvex.h"
#include "platform/audio.h"
#include "platform/musicplayer.h"
#include "platform/sounddevice.h"
#include "platform/window.h"
#include "platform/sys/files.h"
#include "platform/sys/instance.h"
#include "platform/sys/text.h"
#include "shell/appshare.h"
#include "shell/selfplay.h"

int main(int argc, char** argv) {
  if (const int rc = selfplay::run(argc, argv); rc >= 0) return rc;
  appshare::edition = 6;  // this build is the Schafkopf edition from its first instruction
  sys::init_args(argc, argv);

  try {
    sys::make_dirs(appshare::getappdatafolder());
    sys::make_dirs(appshare::getsavefolder());
    // Only one copy runs: a second start brings the first one's window forward and ends.
    if (sys::alreadyrunning(appshare::getappdatafolder())) return 0;

    korvex::TKVXApplication app(&korvex::glframeside());
    app.windowtitle = "Schafkopf";

    // Until the main form takes the hook: every frame shows the table's empty cloth.
    // ROVI_EXIT_AFTER_FRAMES ends the program after that many frames and prints the hook
    // codes it saw, in order (smoke runs).
    long limit = 0;
    if (const char* v = std::getenv("ROVI_EXIT_AFTER_FRAMES")) limit = std::atol(v);
    long frames = 0;
    std::string seen;
    app.apphook = [&app, limit, &frames, &seen](int x, int y) {
      if (x != korvex::kHookFrame) {
        seen += ' ';
        seen += std::to_string(x);
        if (x == korvex::kHookStartup && central::soundcontainer) central::soundcontainer->playmusic(false);
        return;
      }
      if (sys::raiserequested()) platform::raise_window();
      central::musicframe();
      glClearColor(0.08f, 0.32f, 0.16f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      if (y == korvex::kHookFrame && limit > 0 && ++frames >= limit) app.requestquit();
    };

    // Sound: the output device and the music player over SDL, the voice tables, the sound
    // container, then the music thread.
    soundout::setdevicefactory(platform::open_sound_output);
    music::setplayerfactory(platform::open_music_player);
    speech::links().message = [](const std::string& text) {
      platform::message_box("Schafkopf", text, false);
    };
    speech::links().showmessage = [&app](int id, const std::string& arg) {
      korvex::TKVXMessage m;
      app.getmessage(id, m);
      std::string text = m.text;
      if (const auto at = text.find('%'); at != std::string::npos) text.replace(at, 1, arg);
      platform::message_box(m.title, text, false);
    };
    app.loadmessages();
    central::screader = std::make_unique<central::TSCReader>();
    central::soundcontainer = std::make_unique<central::TSoundContainer>();
    central::soundcontainer->setvolumes(false);
    central::mpthread = std::make_unique<central::TMPThread>(*central::soundcontainer);

    app.run();
    if (limit > 0) seen.append(" -2*").append(std::to_string(frames));
    app.shutdown();
    sys::releaseinstance();
    central::mpthread.reset();
    central::soundcontainer.reset();
    central::screader.reset();
    platform::close_audio();
    if (limit > 0) std::printf("hooks:%s\n", seen.c_str());
    if (app.endunasked) return 1;  // ended by a fatal error or a failed display change
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Schafkopf: %s\n", sys::cp1252_to_utf8(e.what()).c_str());
    return 1;
  }
  return 0;
}
