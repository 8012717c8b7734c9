// Deals per second of the headless self-play, four computer seats of one strength: the first
// argument is the game's place in the list below, the second the strength; goal 1,000 a second
// on one core at strength 1. Poker (hands of six seats and two; the win-chance enumeration
// dominates) is measured here too; its goal is the decision time of its win chances.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/benchselfplay.h"
#include "shell/selfplay.h"

namespace {

void SelfPlay(benchmark::State& state) {
  selfplay::registergames();
  selfplay::TOptions o;
  std::string error;
  static constexpr const char* games[] = {"schafkopf", "doppelkopf", "maumau", "gofish", "schwimmen", "hearts",
                                          "blackjack", "17und4",    "jass",      "poker",  "rummy", "ginrummy", "war"};
  const std::string game = games[state.range(0)];
  const std::string strength = std::to_string(state.range(1));
  state.SetLabel(game);
  if (!selfplay::parse({"--selfplay", game, "--games", "500", "--seed", "1", "--strength", strength}, o, error) &&
      error.empty())
    error = "no self-play options";
  benchselfplay::countdeals(state, o, error);
}
BENCHMARK(SelfPlay)->ArgsProduct({benchmark::CreateDenseRange(0, 12, 1), {1, 2, 3}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
