// The switch into a full-screen mode and back, on SDL2.
#include <cstdio>

#include "framework/fullscreen.h"
#include "platform/window.h"

namespace korvex {

bool tFullScreen::setmode(const TResEntry& mode, bool hidecursor) {
  int32_t number = 0;
  if (!hasmode(mode, number)) {
    std::fputc('\a', stderr);  // the mode is not offered: a beep, nothing changes
    return false;
  }
  if (!switched) {
    int left = 0, top = 0, width = 0, height = 0;
    platform::window_position(left, top);
    platform::window_size(width, height);
    savedrect = {left, top, left + width, top + height};
  }
  current = mode;
  if (!platform::set_fullscreen_mode(mode.width, mode.height, mode.bits)) {
    switched = 0;
    return false;
  }
  if (hidecursor) platform::show_cursor(false);
  switched = 1;
  return true;
}

void tFullScreen::restore() {
  if (!switched) return;
  platform::set_fullscreen(false);
  platform::set_window_position(savedrect[0], savedrect[1]);
  platform::set_window_size(savedrect[2] - savedrect[0], savedrect[3] - savedrect[1]);
  platform::show_window();
  platform::raise_window();
  platform::show_cursor(true);
  switched = 0;
}

}  // namespace korvex
