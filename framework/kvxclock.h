#pragma once
// The framework's clock: milliseconds from the platform's 64-bit monotonic clock.
// Tests stop it at a given time and move it by hand, so fades and timers are exact.
#include <cstdint>

namespace korvex::clock {

// Milliseconds since the program started (or the faked time).
uint64_t now();

// Stops the clock at `ms`; it moves only through advance() until the framework's state is
// reset (korvex::reset_for_test, kvxlife.h), which gives the real clock back.
void fake(uint64_t ms);
// Moves a stopped clock forward by `ms`.
void advance(uint64_t ms);

}  // namespace korvex::clock
