// Deals per second of the headless self-play, four computer seats of one strength: the first
// argument is the game's place in the list below, the second the strength; goal 1,000 a second
// on one core at strength 1. Poker (hands of six seats and two; the win-chance enumeration
// dominates) is measured here too; its goal is the decision time of its win chances.
// SelfPlayBesideSchafkopf plays a game and Schafkopf in turn at strength 1 and prints the
// game's deals per processor second beside Schafkopf's of the same minute, and their ratio
// (goal: 1,000 a second, and for the trick games at least Schafkopf's rate).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/benchselfplay.h"
#include "shell/selfplay.h"

namespace {

constexpr const char* games[] = {"schafkopf", "doppelkopf", "maumau", "gofish",   "schwimmen", "hearts", "blackjack",
                                 "17und4",    "jass",       "poker",  "rummy",    "ginrummy",  "war",    "canasta",
                                 "schnapsen", "66",         "skat",      "oldmaid", "crazyeights"};
constexpr int gamecount = int(sizeof games / sizeof games[0]);

selfplay::TOptions options(const std::string& game, int deals, const std::string& strength, std::string& error) {
  selfplay::TOptions o;
  if (!selfplay::parse({"--selfplay", game, "--games", std::to_string(deals), "--seed", "1", "--strength", strength}, o,
                       error) &&
      error.empty())
    error = "no self-play options";
  return o;
}

void SelfPlay(benchmark::State& state) {
  selfplay::registergames();
  std::string error;
  const std::string game = games[state.range(0)];
  state.SetLabel(game);
  const selfplay::TOptions o = options(game, 500, std::to_string(state.range(1)), error);
  benchselfplay::countdeals(state, o, error);
}
BENCHMARK(SelfPlay)
    ->ArgsProduct({benchmark::CreateDenseRange(0, gamecount - 1, 1), {1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The game (its place in the list) and Schafkopf at strength 1, in turn each iteration, on
// the processor time of the thread: a loaded machine slows both alike.
void SelfPlayBesideSchafkopf(benchmark::State& state) {
  selfplay::registergames();
  const std::string game = games[state.range(0)];
  state.SetLabel(game + " beside schafkopf");
  std::string error;
  const std::array<selfplay::TOptions, 2> runs = {options(game, 300, "1", error), options("schafkopf", 300, "1", error)};
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::array<double, 2> ms{};
  std::array<int64_t, 2> deals{};
  for (auto _ : state)
    for (size_t i = 0; i < runs.size(); ++i) {
      const double start = benchselfplay::threadms();
      const selfplay::TResult r = selfplay::play(runs[i]);
      ms[i] += benchselfplay::threadms() - start;
      if (!r.ok()) {
        state.SkipWithError(r.problems.front().c_str());
        return;
      }
      deals[i] += r.games;
    }
  const double game_rate = ms[0] > 0 ? 1000.0 * double(deals[0]) / ms[0] : 0;
  const double schafkopf_rate = ms[1] > 0 ? 1000.0 * double(deals[1]) / ms[1] : 0;
  state.counters["deals/cpu_s"] = game_rate;
  state.counters["schafkopf/cpu_s"] = schafkopf_rate;
  state.counters["ratio"] = schafkopf_rate > 0 ? game_rate / schafkopf_rate : 0;
}
BENCHMARK(SelfPlayBesideSchafkopf)->DenseRange(1, gamecount - 1, 1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
