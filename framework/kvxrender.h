#pragma once
// Records of the dialog renderer: which dialogs a frame draws, and the state one element is
// drawn with. The renderer's decisions are methods of TKVXApplication (framework/korvex.h,
// section "dialog and text drawing"); these records carry them to the drawing code.
#include <cstdint>

namespace korvex {

// One dialog visited by a frame's sweeps, in drawing order.
struct TDialogVisit {
  int32_t dialog = 0;
  bool background = false;  // background and frame
  bool elements = false;
};

// The state an element is drawn with in this frame.
struct TElementDraw {
  int32_t dialog = 0, element = 0;
  int32_t x = 0, y = 0;    // the element's place on the virtual screen
  float alpha = 0.0f;      // fade level, halved when disabled
  int32_t font = 2;        // the bitmap font set before it is drawn
  int32_t textstate = 0;   // 0 none, 1 under the pointer, 2 pressed, 3 disabled
  int32_t picstate = 0;    // as textstate, but 0 while merely under the pointer
};

class TKVXApplication;

// The frame round a dialog's panel: the rectangle of its strips and its title gloss, in
// virtual units. Not drawn for a dialog without shadow or of no size.
struct TDialogFrame {
  bool drawn = false;
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  bool strips = true;  // the four frame strips
  bool gloss = false;  // the gloss under the title
};
TDialogFrame dialogframe(const TKVXApplication& app, int32_t d);

// Timing of the renderer.
inline constexpr int64_t kHintDelay = 1500;   // ms the pointer rests before a hint shows
inline constexpr int32_t kCaretOn = 500;      // ms the caret is visible
inline constexpr int32_t kCaretOff = 300;     // ms it is hidden

}  // namespace korvex
