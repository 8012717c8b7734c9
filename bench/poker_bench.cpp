// Poker's self-play: hands a second at each computer strength (goal 1,000 a second on one
// core at strength 1; six seats and two, no limit, pot limit and fixed limit in turn), and the
// time of one computer decision at the six-seat table, its win chances included (goal: p99
// at most 50 ms on one core at strength 3), reported as the counters p50_ms, p99_ms and
// max_ms (processor time of the thread). The seats play with the case base the program ships.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/benchselfplay.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "games/poker/pokerflow.h"
#include "shell/selfplay.h"

namespace {

selfplay::TOptions options(int games, int strength, std::string& error) {
  selfplay::TOptions o;
  selfplay::parse({"--selfplay", "poker", "--games", std::to_string(games), "--seed", "1", "--strength",
                   std::to_string(strength)},
                  o, error);
  return o;
}

void PokerSelfPlay(benchmark::State& state) {
  selfplay::registergames();
  std::string error;
  const selfplay::TOptions o = options(1000, int(state.range(0)), error);
  benchselfplay::countdeals(state, o, error);
}
BENCHMARK(PokerSelfPlay)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every decision of a computer seat at the six-seat tables of 300 hands, timed.
void PokerDecision(benchmark::State& state) {
  selfplay::registergames();
  std::string error;
  const selfplay::TOptions o = options(300, int(state.range(0)), error);
  benchselfplay::timedecisions(state, central::gamerecord(central::gidpoker), o, error,
                               [] { return poker::players() == 6; });
}
BENCHMARK(PokerDecision)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
