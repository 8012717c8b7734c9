#pragma once
// The resting frame: while nothing on the screen changes, the frame loop does not draw the
// same picture again. It waits for a window message or the next step of the application
// (at most kRestStepMs), runs the application's frame work without drawing, and draws again
// as soon as anything changes. Plain computation: the frame (kvxframe.cpp) gathers the
// state, restframe decides, and the fingerprint and the motion query of the dialogs tell
// what changed or moves on the framework's side; the application adds its scene's.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace korvex {

class TKVXApplication;

// A fingerprint (FNV-1a, 64 bits) over the values added to it.
class TKVXPrint {
 public:
  template <typename T>
  void add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>, "plain values only");
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (const unsigned char b : bytes) step(b);
  }
  void add(const std::string& s) {
    add(s.size());
    for (const char c : s) step(static_cast<unsigned char>(c));
  }
  uint64_t value() const { return h_; }

 private:
  void step(unsigned char b) {
    h_ ^= b;
    h_ *= 1099511628211ULL;
  }
  uint64_t h_ = 14695981039346656037ULL;
};

// Everything the rest rule looks at in one frame.
struct TRestState {
  bool window = true;          // a window side draws the frames (headless frames never rest)
  bool keepdrawing = false;    // the benchmark switch, minimal drawing
  bool firstruncheck = false;  // the first-run frame count is running
  bool drawnonce = false;      // a frame was drawn since the loop started
  bool input = false;          // a window message came since the last drawn frame
  bool changed = false;        // the fingerprint differs from the last drawn frame's
  bool moving = false;         // something moves: a fade, the caret, cards, the title screen
  int64_t sincedrawn = 0;      // milliseconds since the last drawn frame
};

// The longest a resting screen goes without being drawn again: whatever no fingerprint sees
// shows after at most this long.
inline constexpr int64_t kRestRefreshMs = 5000;
// The longest a resting frame waits for a window message while the application says nothing
// of its own (restwait): the application's step (the controller, the computer players'
// delays, the network, the music) runs at least this often.
inline constexpr int kRestStepMs = 50;

// True when this frame rests (draws nothing); false when it must be drawn.
bool restframe(const TRestState& s);

// The time between two drawn frames, in microseconds: the display's refresh interval, or
// the longer interval of `scenerate` frames a second while only the scene moves by itself
// (a slow decoration, like the title screen's cards) and nothing else wants the display's
// rate (`busy`: input, a fade, a pulse). A rate of 0 or less leaves the display's.
int64_t frameinterval(int refreshrate, int scenerate, bool busy);

// The share of a core a scene that alone moves by itself at a rate of its own (scenerate:
// the title screen's cards) may take for its frames. Where a frame costs more than the
// share allows at that rate (software drawing), the frames between rest until the frame's
// processor time is earned; the resting frames' own work and the sound threads come on top.
inline constexpr double kSceneCpuShare = 0.05;

// The milliseconds such a scene waits after a drawn frame before it counts as moving again:
// a frame of `framecpuus` processor microseconds drawn at most once in this time keeps
// within `share` of a core. 0 for a frame cheap enough for any rate; at most kRestRefreshMs.
int64_t scenedelayms(int64_t framecpuus, double share);

// How long a resting frame waits for a window message, in milliseconds: until the screen is
// due to be drawn again (`sincedrawn` ms after the last drawn frame) or the application's
// step is due (`stepwait` ms; less than 0: the application gives no time, kRestStepMs),
// whichever comes first; never less than 0.
int restwaitms(int64_t sincedrawn, int stepwait);

// A fingerprint of what the dialogs show: which dialogs are open and where, and the state of
// every element of the visible ones (place, size, visibility, captions, pointer and focus
// state, list positions, pictures), the string store's texts and the keyboard focus.
uint64_t dialogprint(const TKVXApplication& app);

// Whether the dialogs change by themselves: a dialog, element or hint fading, a timed ramp
// running, the caret blinking in a field being edited, a highlight pulsing (and a hint
// waiting to come up) under the pointer or the keyboard focus, the turning focus marker.
bool dialogsmoving(const TKVXApplication& app);

}  // namespace korvex
