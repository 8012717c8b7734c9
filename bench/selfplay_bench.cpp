// Deals per second of the headless self-play, four computer seats of one strength: Schafkopf
// (first argument 0), Doppelkopf (1) and Hearts (2); goal 1,000 a second on one core at
// strength 1.
#include <benchmark/benchmark.h>

#include <string>

#include "shell/selfplay.h"

namespace {

void SelfPlay(benchmark::State& state) {
  selfplay::registergames();
  selfplay::TOptions o;
  std::string error;
  const char* const games[] = {"schafkopf", "doppelkopf", "hearts"};
  const std::string game = games[state.range(0)];
  const std::string strength = std::to_string(state.range(1));
  state.SetLabel(game);
  if (!selfplay::parse({"--selfplay", game, "--games", "500", "--seed", "1", "--strength", strength}, o,
                       error)) {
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
BENCHMARK(SelfPlay)->ArgsProduct({{0, 1, 2}, {1, 2, 3}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
