#pragma once
// The profiling timer: milliseconds added up in up to 20 numbered sections of a run, and
// the report of their shares of the run's time.
#include <array>
#include <cstdint>
#include <string>

namespace korvex {

inline constexpr int kTimerSections = 20;

struct TKVXTimer {
  std::array<uint64_t, kTimerSections + 1> starts{};  // tick of each section's last start; 0 the run's
  std::array<uint64_t, kTimerSections + 1> totals{};  // milliseconds per section; 0 unused
  int32_t count = 0;                                  // sections in the run
  std::array<std::string, kTimerSections + 1> names;  // printed by the report (empty here)
};

// Starts a run of `count` sections at `now`; a count above 20 is a range error.
void timerreset(TKVXTimer& t, int32_t count, uint64_t now);
// Sections 0..20, else a range error. A stop adds the time since the section's last start.
void timerstart(TKVXTimer& t, int32_t section, uint64_t now);
void timerstop(TKVXTimer& t, int32_t section, uint64_t now);
// "Zeit gesamt: 2000 ms", then for each section LF CR "Nr. 1 : 25 %". A run of 0 ms gives
// every section 0 %.
std::string timerreporttext(const TKVXTimer& t, uint64_t now);

}  // namespace korvex
