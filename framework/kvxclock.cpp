#include "framework/kvxclock.h"

#include "platform/sys/clock.h"

namespace korvex::clock {
namespace {

bool g_faked = false;
uint64_t g_time = 0;

}  // namespace

uint64_t now() { return g_faked ? g_time : sys::ticks(); }

void fake(uint64_t ms) {
  g_faked = true;
  g_time = ms;
}

void advance(uint64_t ms) { g_time += ms; }

void reset_for_test() {
  g_faked = false;
  g_time = 0;
}

}  // namespace korvex::clock
