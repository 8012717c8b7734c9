#pragma once
// Making sure the program's window is on the screen before the frame loop starts: the start-up
// (the first-run drawing test moves, sizes and switches the window while the machine may be
// busy) asks the window system to show it and waits a bounded time for it to be shown, so the
// program never runs on without a window a player can see. The waiting is plain logic over
// the links below; framework/gl fills them from the window, tests with fakes.
#include <cstdint>
#include <functional>
#include <string>

namespace korvex {

struct TWindowShowing {
  std::function<bool()> shown;           // the window is mapped on the screen
  std::function<void()> show;            // asks the window system to show (and raise) it
  std::function<void()> pump;            // lets the window's messages through
  std::function<uint64_t()> now;         // milliseconds
  std::function<void(int ms)> sleep;
};

// How long the start-up waits for its window, in milliseconds.
inline constexpr int kWindowShowWaitMs = 20000;

// True once the window is shown. A window not shown is asked to show at once and again every
// second; after `timeoutms` without it the answer is false.
bool waitwindowshown(const TWindowShowing& w, int timeoutms);

// The text a start-up that got no window shows and logs before the program ends.
std::string windownotshowntext(int timeoutms, const std::string& driver);

}  // namespace korvex
