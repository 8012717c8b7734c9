#pragma once
// Plain computations of the framework's options: where the window goes at start-up, and
// the texts of the graphics dialog's window-size list.
#include <cstdint>
#include <string>

#include "framework/kvxlife.h"

namespace korvex {

class TKVXApplication;

// The window's place and size from the settings dialog's labels: negative edges become 0;
// a window that would reach past the screen's right (lower) edge is pulled back so that it
// ends there; a window at least as high as the screen gets the screen's height. A screen
// size of 0 is unknown and leaves the values.
struct TWindowPlacement {
  int32_t left = 0, top = 0, width = 0, height = 0;
};
TWindowPlacement placewindow(int32_t width, int32_t height, int32_t left, int32_t top, int32_t screenwidth,
                             int32_t screenheight);

// "1280 x 800 (16:10)", "1280 x 720 (16:9)", "1024 x 768".
std::string windowsizetext(const TResEntry& entry);

// The graphics dialog's "Effekte" and "Effekte Detail" rows are not offered: hidden with
// their labels and on no page, so the effect boxes in their place lie on nothing.
void hideeffectrows(TKVXApplication& app);

}  // namespace korvex
