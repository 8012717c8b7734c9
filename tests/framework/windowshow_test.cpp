// The start-up's wait for its window: a window already on the screen is taken at once, one
// that the window system shows late is asked again every second, and one that never shows
// ends the wait after the time-out with the reason in words.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/kvxwindowshow.h"

namespace korvex {
namespace {

// A window that appears after the window system has been asked `asksneeded` times, and no
// sooner than `delay` ms after the first ask (-1: never).
struct FakeWindow {
  int asksneeded = 0, delay = 0;
  int asks = 0, pumps = 0;
  uint64_t clock = 5000, firstask = 0;
  bool shown() const {
    if (asksneeded < 0) return false;
    return asks >= asksneeded && (asksneeded == 0 || clock >= firstask + uint64_t(delay));
  }
  TWindowShowing links() {
    TWindowShowing w;
    w.shown = [this] { return shown(); };
    w.show = [this] {
      if (asks++ == 0) firstask = clock;
    };
    w.pump = [this] { ++pumps; };
    w.now = [this] { return clock; };
    w.sleep = [this](int ms) { clock += uint64_t(ms); };
    return w;
  }
};

TEST(WindowShow, WaitsBoundedAndAsksAgainEverySecond) {
  struct Case {
    const char* what;
    int asksneeded, delay, timeout;
    bool shown;
    int asks;
    uint64_t waitedatleast, waitedatmost;
  };
  const Case cases[] = {
      {"already on the screen", 0, 0, 20000, true, 0, 0, 0},
      {"shown when asked", 1, 0, 20000, true, 1, 0, 0},
      {"shown after a busy half second", 1, 500, 20000, true, 1, 500, 510},
      {"shown at the third ask", 3, 0, 20000, true, 3, 2000, 2010},
      {"never shown", -1, 0, 20000, false, 21, 20000, 20010},
      {"never shown, short time-out", -1, 0, 1500, false, 2, 1500, 1510},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeWindow fake;
    fake.asksneeded = c.asksneeded;
    fake.delay = c.delay;
    const uint64_t start = fake.clock;
    EXPECT_EQ(waitwindowshown(fake.links(), c.timeout), c.shown);
    EXPECT_EQ(fake.asks, c.asks);
    EXPECT_GE(fake.clock - start, c.waitedatleast);
    EXPECT_LE(fake.clock - start, c.waitedatmost);
    EXPECT_GE(fake.pumps, 1) << "the window's messages are let through before it is looked at";
  }
}

TEST(WindowShow, TheReasonNamesTheWaitAndTheDriver) {
  const std::string text = windownotshowntext(20000, "x11");
  EXPECT_NE(text.find("20 Sekunden"), std::string::npos) << text;
  EXPECT_NE(text.find("x11"), std::string::npos) << text;
  EXPECT_NE(windownotshowntext(20000, "").find("keiner"), std::string::npos);
}

}  // namespace
}  // namespace korvex
