#pragma once
// Milliseconds from a 64-bit monotonic clock: nothing wraps.
#include <cstdint>

namespace sys {

uint64_t ticks();
void sleep_ms(uint32_t ms);

}  // namespace sys
