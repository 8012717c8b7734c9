#pragma once
// The self-play's deals per second as a bench: each iteration plays the options once and
// counts their games. An error in setting them up, or a problem of a run, skips the bench
// with its words.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "shell/selfplay.h"

namespace benchselfplay {

inline void countdeals(benchmark::State& state, const selfplay::TOptions& o, const std::string& error) {
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  int64_t deals = 0;
  for (auto _ : state) {
    const selfplay::TResult r = selfplay::play(o);
    if (!r.ok()) {
      state.SkipWithError(r.problems.front().c_str());
      return;
    }
    deals += r.games;
  }
  state.counters["deals/s"] = benchmark::Counter(double(deals), benchmark::Counter::kIsRate);
}

// The processor time of the calling thread in milliseconds: a decision's own work, not the
// waits of a loaded machine.
inline double threadms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Times every call of the computer player of `record` while the options play once an
// iteration (processor time of the thread); reports the median, the 99th percentile, the
// longest and the count. With `counts`, only the calls it accepts (asked after each call).
inline void timedecisions(benchmark::State& state, central::TGameHooks& record, const selfplay::TOptions& o,
                          const std::string& error, std::function<bool()> counts = {}) {
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<double> ms;
  const auto aiturn = record.aiturn;
  record.aiturn = [&ms, aiturn, counts] {
    const double start = threadms();
    aiturn();
    if (!counts || counts()) ms.push_back(threadms() - start);
  };
  for (auto _ : state) {
    const selfplay::TResult r = selfplay::play(o);
    if (!r.ok()) {
      state.SkipWithError(r.problems.front().c_str());
      break;
    }
  }
  record.aiturn = aiturn;
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
  state.counters["p50_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
  state.counters["decisions"] = double(ms.size());
}

}  // namespace benchselfplay
