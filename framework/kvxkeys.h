#pragma once
// Window messages as the input handling takes them, the key codes it knows, and the plain
// computations of the input and message-box code (edge snapping, line counts, word wrap,
// placeholders).
#include <cstdint>
#include <string>

namespace korvex {

// Message numbers of the application-wide message filter.
enum : int32_t {
  wm_keydown = 256,
  wm_keyup = 257,
  wm_char = 258,
  wm_mousemove = 512,
  wm_activation = 45057,  // the window's active state changed
};

// One window message: a key (virtual-key code) with the Shift state, a typed character
// (cp1252) or a bare notification.
struct TKVXWindowMessage {
  int32_t msg = 0;
  int32_t key = 0;    // wm_keydown, wm_keyup: virtual-key code; wm_char: the character
  uint8_t shift = 0;  // the Shift key is down
};

// Virtual-key codes of the keys the framework acts on.
enum : int32_t {
  vk_back = 8,
  vk_tab = 9,
  vk_return = 13,
  vk_space = 32,
  vk_end = 35,
  vk_home = 36,
  vk_left = 37,
  vk_up = 38,
  vk_right = 39,
  vk_down = 40,
  vk_delete = 46,
  vk_settings = 220,  // the key left of "1" on a German keyboard
};

// A window within 12 pixels of a screen edge moves onto it.
struct TWindowPlace {
  int32_t left = 0, top = 0;
};
TWindowPlace snaptoedges(int left, int top, int width, int height, int screenwidth, int screenheight);

// Lines a message text needs beyond the first, counted by characters: a column counter
// restarts (and counts a line) when it exceeds `limit`, and at a CR that stands after the
// first and before the last `tail` characters (every CR when `tail` is negative).
int32_t countlines(const std::string& text, double limit, int tail);

// Word wrap by measured width: `width(ch)` is the width of one character. A line break (CR)
// goes in where the sum of widths since the last break exceeds `limit`: a space before it
// within 65 characters becomes the break, otherwise the break is inserted before the
// character that did not fit. Every "@" becomes a CR too. Answers the wrapped text; `lines`
// gets the number of CRs after the first and before the last character.
template <class Width>
std::string wraptext(const std::string& text, double limit, Width width, int32_t& lines);

// Replaces the first "%1", "%2", "%3" and "%4" of `text` by the arguments; a placeholder
// that an argument brings in stays as it is.
std::string fillplaceholders(const std::string& text, const std::string* args, int count);

// --- template definitions ---------------------------------------------------------------

template <class Width>
std::string wraptext(const std::string& text, double limit, Width width, int32_t& lines) {
  std::string out;
  out.reserve(text.size() + text.size() / 8 + 1);
  double sum = 0.0;
  size_t linestart = 0;  // index in `out` where the current line begins
  for (const char c : text) {
    const char ch = c == '@' ? '\r' : c;
    if (ch == '\r') {
      out += ch;
      sum = 0.0;
      linestart = out.size();
      continue;
    }
    const double w = width(static_cast<uint8_t>(ch));
    if (sum + w > limit && out.size() > linestart) {
      // Look back for a space on this line, at most 65 characters.
      size_t at = out.size();
      const size_t reach = out.size() - linestart > 65 ? out.size() - 65 : linestart;
      size_t k = out.size();
      while (k > reach) {
        --k;
        if (out[k] == ' ') {
          at = k;
          break;
        }
      }
      if (at < out.size()) {
        out[at] = '\r';
        linestart = at + 1;
      } else {
        out += '\r';
        linestart = out.size();
      }
      sum = 0.0;
      for (size_t j = linestart; j < out.size(); ++j) sum += width(static_cast<uint8_t>(out[j]));
    }
    out += ch;
    sum += w;
  }
  lines = 0;
  for (size_t i = 1; i + 1 < out.size(); ++i)
    if (out[i] == '\r') ++lines;
  return out;
}

}  // namespace korvex
