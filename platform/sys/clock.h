#pragma once
// Milliseconds from a 64-bit monotonic clock: nothing wraps.
#include <cstdint>

namespace sys {

uint64_t ticks();
void sleep_ms(uint32_t ms);
// The processor time the whole process (every thread) has used, in microseconds.
uint64_t processcpu_us();

}  // namespace sys
