// Program entry of the Schafkopf edition.
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/screader.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "platform/audio.h"
#include "platform/sounddevice.h"
#include "platform/sys/files.h"
#include "platform/sys/clock.h"
#include "platform/sys/text.h"
#include "platform/window.h"
#include "shell/appshare.h"

int main(int argc, char** argv) {
  appshare::edition = 6;  // this build is the Schafkopf edition from its first instruction
  sys::init_args(argc, argv);

  try {
    sys::make_dirs(appshare::getappdatafolder());
    sys::make_dirs(appshare::getsavefolder());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Schafkopf: %s\n", e.what());
    return 1;
  }

  platform::WindowConfig cfg;
  cfg.title = "Schafkopf";
  if (!platform::open_window(cfg)) {
    platform::message_box("Schafkopf", "Das Fenster konnte nicht geöffnet werden: " + platform::last_error(), true);
    return 1;
  }

  // Sound: the output device over SDL, the voice tables, then the sound container.
  soundout::setdevicefactory(platform::open_sound_output);
  speech::links().message = [](const std::string& text) {
    platform::message_box("Schafkopf", sys::cp1252_to_utf8(text), false);
  };
  central::screader = std::make_unique<central::TSCReader>();
  central::soundcontainer = std::make_unique<central::TSoundContainer>();
  central::soundcontainer->setvolumes(false);

  // Until the framework's frame loop takes over: a cleared view until the window closes.
  // ROVI_EXIT_AFTER_FRAMES ends the loop after that many frames (smoke runs).
  long limit = 0;
  if (const char* v = std::getenv("ROVI_EXIT_AFTER_FRAMES")) limit = std::atol(v);
  bool running = true;
  for (long frame = 0; running && (limit <= 0 || frame < limit); ++frame) {
    platform::Event ev;
    while (platform::poll_event(ev))
      if (ev.kind == platform::EventKind::Quit) running = false;
    glViewport(0, 0, platform::drawable_width(), platform::drawable_height());
    glClearColor(0.08f, 0.32f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    platform::swap_buffers();
    sys::sleep_ms(10);
  }
  central::soundcontainer.reset();
  central::screader.reset();
  platform::close_audio();
  platform::close_window();
  return 0;
}
