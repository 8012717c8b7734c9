// Skat's self-play, every rule on: deals per second at each computer strength (goal 1,000 a
// second on one core). The computer player has one way of playing at every strength, so one
// seed plays one match: each run first checks, for a few seeds, that the three strengths give
// the same signature.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "bench/benchselfplay.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "games/skat/skat_cards.h"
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
  benchselfplay::countdeals(state, o, error);
}
BENCHMARK(SkatSelfPlay)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The games the computer seats declare over 10,000 seeded deals, in shares: suit games,
// Grand, Null, Ramsch and deals all three seats passed, and how many of the declared games
// the declarer won. Argument 1 plays every rule of the self-play; 0 the same table without
// Bock and Ramsch, where a passed deal stays passed.
void SkatDeclaredGames(benchmark::State& state) {
  selfplay::registergames();
  const central::TGameHooks before = central::gamehooks(central::gidskat);
  central::TGameHooks counted = before;
  std::array<int64_t, 5> games{};  // suit, Grand, Null, Ramsch, passed
  int64_t won = 0;
  counted.selfplaycheck = [&games, &won, check = before.selfplaycheck](const central::TGameResult& r) {
    // An overbid game counts as the game declared, lost.
    const auto& sk = skat::block().sk;
    const int type = sk.spielart == skat::tOverbid ? int(sk.altspielart) : int(sk.spielart);
    if (type >= skat::tClubs && type <= skat::tGrand) won += skat::block().declarerwon;
    const int kind = type >= skat::tClubs && type <= skat::tDiamonds ? 0
                     : type == skat::tGrand                          ? 1
                     : type == skat::tNull                           ? 2
                     : type == skat::tRamsch                         ? 3
                     : type == skat::tPassedIn                       ? 4
                                                                     : -1;
    if (kind >= 0) ++games[size_t(kind)];
    return check ? check(r) : std::string();
  };
  const bool ramsch = state.range(0) != 0;
  counted.selfplaytable = [ramsch, table = before.selfplaytable] {
    if (table) table();
    if (!ramsch) skat::block().skopt.bockramsch = skat::block().skopt.ramschkeiner = 0;
  };
  central::registergame(central::gidskat, counted);
  std::string error;
  for (auto _ : state) {
    for (int seed = 1; seed <= 100; ++seed) {
      const selfplay::TResult r = selfplay::play(options(100, seed, 1, error));
      if (!r.ok()) {
        state.SkipWithError(r.problems.front().c_str());
        break;
      }
    }
  }
  central::registergame(central::gidskat, before);
  int64_t all = 0;
  for (int64_t n : games) all += n;
  if (all == 0) return;
  static constexpr const char* names[] = {"suit%", "grand%", "null%", "ramsch%", "passed%"};
  for (size_t i = 0; i < games.size(); ++i) state.counters[names[i]] = 100.0 * double(games[i]) / double(all);
  state.counters["games"] = double(all);
  if (const int64_t declared = games[0] + games[1] + games[2])
    state.counters["declarerwon%"] = 100.0 * double(won) / double(declared);
}
BENCHMARK(SkatDeclaredGames)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
