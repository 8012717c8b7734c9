/*
 * Turns the modes a display offers into the numbered list the program picks from, and looks
 * entries up in it. The list and its count are set together by fill, so a lookup before that finds
 * nothing. Searching turns three values into a number and mode turns a number back into its entry,
 * which modetext then formats.
 */
#include "framework/fullscreen.h"

#include "platform/sys/errors.h"

namespace korvex {

namespace {

bool same(const TResEntry& a, const TResEntry& b) {
  return a.width == b.width && a.height == b.height && a.bits == b.bits;
}

}  // namespace

std::vector<TResEntry> filtermodes(const std::vector<TResEntry>& offered) {
  std::vector<TResEntry> out;
  for (const TResEntry& m : offered) {
    if (m.width == 0 || m.width > 6000 || m.width < 512) continue;
    if (m.bits != 16 && m.bits != 32) continue;
    // The comparison is with the last entry kept, not the last one offered: equal modes separated
    // only by a rejected one still merge, while equal modes with another kept mode between them
    // both stay.
    if (!out.empty() && same(out.back(), m)) continue;
    out.push_back(m);
  }
  return out;
}

void tFullScreen::fill(const std::vector<TResEntry>& offered) {
  modes = filtermodes(offered);
  resolutionscount = static_cast<int32_t>(modes.size());
}

int32_t tFullScreen::findmode(int32_t width, int32_t height, int32_t bits) const {
  const TResEntry want{width, height, bits};
  for (size_t i = 0; i < modes.size(); ++i)
    if (same(modes[i], want)) return static_cast<int32_t>(i + 1);
  return 0;
}

bool tFullScreen::hasmode(const TResEntry& mode, int32_t& number) const {
  number = findmode(mode.width, mode.height, mode.bits);
  return number != 0;
}

void tFullScreen::makemode(int32_t width, int32_t height, TResEntry& out, int32_t bits) {
  out = TResEntry{width, height, bits};
}

const TResEntry& tFullScreen::mode(int32_t number) const {
  sys::checkrange(number, 1, resolutionscount, "full-screen mode");
  return modes[static_cast<size_t>(number - 1)];
}

std::string tFullScreen::modetext(int32_t number) const {
  const TResEntry& m = mode(number);
  return std::to_string(m.width) + " x " + std::to_string(m.height) + ", " + std::to_string(m.bits) + " Bit";
}

}  // namespace korvex
