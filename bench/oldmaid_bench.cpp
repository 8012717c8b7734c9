// Old Maid's self-play: deals per second at each computer strength (goal 1,000 a second on one
// core). The computer player draws at random at every strength, so one seed plays one match:
// each run also checks that the three strengths give the same signature.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/benchselfplay.h"
#include "shell/selfplay.h"

namespace {

selfplay::TOptions options(int strength, std::string& error) {
  selfplay::TOptions o;
  selfplay::parse({"--selfplay", "oldmaid", "--games", "500", "--seed", "1", "--strength", std::to_string(strength)},
                  o, error);
  return o;
}

void OldMaidSelfPlay(benchmark::State& state) {
  selfplay::registergames();
  std::string error;
  const selfplay::TOptions o = options(int(state.range(0)), error);
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::string reference;
  for (int s = 1; s <= 3 && error.empty(); ++s) {
    std::string e;
    const selfplay::TOptions other = options(s, e);
    const std::string sig = selfplay::signature(selfplay::line(other, selfplay::play(other)));
    if (reference.empty()) reference = sig;
    if (sig != reference) error = "the strengths play different matches: " + sig + " / " + reference;
  }
  benchselfplay::countdeals(state, o, error);
}
BENCHMARK(OldMaidSelfPlay)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
