// Canasta's self-play: deals per second at each computer strength (goal 1,000 a second on one
// core at strength 1; the self-play changes the seats and rules from game to game), and the
// time of one computer decision, its planners included (goal: p99 at most 50 ms on one core),
// reported as the counters p50_ms, p99_ms and max_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/benchselfplay.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "shell/selfplay.h"

namespace {

selfplay::TOptions options(int games, int strength, std::string& error) {
  selfplay::TOptions o;
  selfplay::parse({"--selfplay", "canasta", "--games", std::to_string(games), "--seed", "1", "--strength",
                   std::to_string(strength)},
                  o, error);
  return o;
}

void CanastaSelfPlay(benchmark::State& state) {
  selfplay::registergames();
  std::string error;
  const selfplay::TOptions o = options(200, int(state.range(0)), error);
  benchselfplay::countdeals(state, o, error);
}
BENCHMARK(CanastaSelfPlay)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every call of the computer player in 50 games, timed (processor time of the thread).
void CanastaDecision(benchmark::State& state) {
  selfplay::registergames();
  std::string error;
  const selfplay::TOptions o = options(50, int(state.range(0)), error);
  benchselfplay::timedecisions(state, central::gamerecord(central::gidcanasta), o, error);
}
BENCHMARK(CanastaDecision)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
