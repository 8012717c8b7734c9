/*
 * Answers elapsed milliseconds, lets a thread sleep and reads process CPU time.
 */
#include "platform/sys/clock.h"

#include <time.h>

#include <chrono>
#include <thread>

namespace sys {

uint64_t ticks() {
  using namespace std::chrono;
  // Set on the first call, so ticks counts from then and the first answer is 0 or near it.
  static const steady_clock::time_point start = steady_clock::now();
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void sleep_ms(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

uint64_t processcpu_us() {
  timespec t{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0;
  return static_cast<uint64_t>(t.tv_sec) * 1000000u + static_cast<uint64_t>(t.tv_nsec) / 1000u;
}

}  // namespace sys
