#pragma once
// The full-screen modes of the display and the switch into one of them and back.
//
// One numbering serves everywhere: a mode is named by its number 1..resolutionscount, the
// position in the list; string n of the graphics dialog's full-screen list is mode n, and the
// full-screen mode option holds such a number (0: none chosen).
#include <cstdint>
#include <string>
#include <vector>

#include "framework/kvxlife.h"

namespace korvex {

// Of the modes a display offers, those the program can use: widths 512..6000, 16 or 32 bits
// per pixel, and an entry equal to the one before it (the same mode at another refresh
// rate) only once.
std::vector<TResEntry> filtermodes(const std::vector<TResEntry>& offered);

class tFullScreen {
 public:
  uint8_t switched = 0;              // the display runs in a mode this object set
  std::vector<TResEntry> modes;      // mode n is modes[n - 1]
  int32_t resolutionscount = 0;      // number of modes, the highest mode number
  TResEntry current;                 // the mode of the last switch
  std::array<int32_t, 4> savedrect{};  // window left, top, right, bottom before the first switch

  // The list from the modes the display offers (filtered as filtermodes does).
  void fill(const std::vector<TResEntry>& offered);
  // The number of the first mode equal in all three values; 0 when there is none.
  int32_t findmode(int32_t width, int32_t height, int32_t bits) const;
  // Whether a mode equal to `mode` is listed, and its number.
  bool hasmode(const TResEntry& mode, int32_t& number) const;
  static void makemode(int32_t width, int32_t height, TResEntry& out, int32_t bits);
  // Mode `number` (1..resolutionscount), else sys::RangeError.
  const TResEntry& mode(int32_t number) const;
  // "1024 x 768, 32 Bit": the text of mode `number` in the full-screen list.
  std::string modetext(int32_t number) const;

  // Switches the display into `mode` for the application's window (framework/gl); false,
  // with a beep, when the mode is not listed, and false when the display refuses it.
  bool setmode(const TResEntry& mode, bool hidecursor);
  // Back to the desktop's mode, the window where it was before the first switch.
  void restore();
};

}  // namespace korvex
