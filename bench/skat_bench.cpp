// Skat's self-play, every rule on: deals per second at each computer strength (goal 1,000 a
// second on one core). The computer player has one way of playing at every strength, so one
// seed plays one match: each run first checks, for a few seeds, that the three strengths give
// the same signature.
#include <benchmark/benchmark.h>

#include <string>

#include "shell/selfplay.h"

namespace {

selfplay::TOptions options(int games, int seed, int strength, std::string& error) {
  selfplay::TOptions o;
  selfplay::parse({"--selfplay", "skat", "--games", std::to_string(games), "--seed", std::to_string(seed),
                   "--strength", std::to_string(strength)},
                  o, error);
  return o;
}

// Empty when every seed plays the same match at the three strengths.
std::string samesignatures() {
  for (int seed = 1; seed <= 5; ++seed) {
    std::string reference, error;
    for (int s = 1; s <= 3; ++s) {
      const selfplay::TOptions o = options(200, seed, s, error);
      if (!error.empty()) return error;
      const selfplay::TResult r = selfplay::play(o);
      if (!r.ok()) return r.problems.front();
      const std::string sig = selfplay::signature(selfplay::line(o, r));
      if (reference.empty()) reference = sig;
      if (sig != reference) return "seed " + std::to_string(seed) + ": the strengths play different matches: " + sig;
    }
  }
  return {};
}

void SkatSelfPlay(benchmark::State& state) {
  selfplay::registergames();
  std::string error = samesignatures();
  const selfplay::TOptions o = options(500, 1, int(state.range(0)), error);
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
BENCHMARK(SkatSelfPlay)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
