#pragma once
// The self-play's deals per second as a bench: each iteration plays the options once and
// counts their games. An error in setting them up, or a problem of a run, skips the bench
// with its words.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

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

}  // namespace benchselfplay
