#pragma once
// A fade record: dialogs, elements and the hint slots fade in and out over 350 ms.
#include <cstdint>

namespace korvex {

struct TKVXFade {
  uint8_t shown = 0;      // the state reached at the last update
  uint8_t target = 0;     // the state asked for at the last update
  int32_t duration = 0;   // milliseconds of a fade (always kFadeDuration once one ran)
  uint64_t start = 0;     // clock time when the fade began
  int32_t direction = 0;  // 0 steady, 1 fading in, 2 fading out
  float level = 0.0f;     // 0.0 gone .. 1.0 fully shown; the renderer multiplies alpha by it
};

inline constexpr int32_t kFadeDuration = 350;

}  // namespace korvex
