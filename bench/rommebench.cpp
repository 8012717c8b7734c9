// Rommé and Gin Rummy: the time of one depth-8 meld search of a fourteen-card hand beside
// melds on the table, and of greying a full Gin Rummy hand (every card's deadwood without it)
// once the seat has knocked; the self-play's deals per second at each computer strength (goal
// 1,000 a second on one core at strength 1; Rommé turns its seats and rules over from game to
// game); the time of one computer decision, the search included (goal: p99 at most 50 ms on
// one core, the counters p50_ms, p99_ms and max_ms: the thread's processor time, which a
// busy machine does not stretch); and strength 3 against strength 1 on the
// same deals with the seats swapped (the odd seats strong, then the even ones): the strong
// seats' gain in points per seat and game with its 95 % interval (counters gain, lo95, hi95;
// with penalty points a gain is a smaller penalty).
//
//   bench_romme --benchmark_filter=Strength     the strength matches alone (a few minutes)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "core/gamehooks.h"
#include "core/gtool.h"
#include "core/world.h"
#include "bench/benchselfplay.h"
#include "games/romme/romme.h"
#include "games/romme/rommeki.h"
#include "shell/selfplay.h"

namespace {

using typen::TCard;

// "7c" and the like: rank 2..9, T, J, Q, K, A or * (joker), suit c, s, h, d or 1..3.
TCard card(const std::string& t) {
  static const std::string ranks = "789JQKTA23456*";
  const char s = t.at(1);
  return TCard{uint8_t(ranks.find(t.at(0)) + 1), uint8_t(s == 'c' ? 1 : s == 's' ? 2 : s == 'h' ? 3 : s == 'd' ? 4 : s - '0'), 0};
}

void fill(int stack, const std::string& text) {
  typen::TSpieler& st = glu::stacks()[stack];
  st.anz = 0;
  for (size_t at = 0; at + 1 < text.size(); at += 3) {
    ++st.anz;
    st.slot[st.anz] = typen::TCardSlot{};
    st.slot[st.anz].card = card(text.substr(at, 2));
  }
}

void meld(int owner, const std::string& text) {
  typen::TSpieler& t = glu::stacks()[romme::table];
  const int n = int(text.size() + 1) / 3;
  const int id = central::k12().newmeld(owner, n);
  for (int i = 1; i <= n; ++i) {
    typen::TCardSlot& s = t.slot[++t.anz];
    s = typen::TCardSlot{};
    s.card = card(text.substr(size_t(3 * (i - 1)), 2));
    s.pos.meldid = id;
    s.pos.meldplace = i;
    central::k12().melds[id].k[i].tag = uint16_t(t.anz);
  }
}

void setup(bool gin) {
  romme::block() = central::TRommeBlock{};
  romme::block().ginrummy = gin ? 1 : 0;
  romme::block().jokervalue = 15;
  glu::playercount() = gin ? 2 : 4;
  central::cg().players = glu::playercount();
  central::cg().gs.akspieler = 1;
  central::k12().clear();
  glu::stacks()[romme::table].anz = 0;
  romme::buildweights();
}

void DepthEightSearch(benchmark::State& state) {
  setup(false);
  meld(1, "2c 3c 4c");
  meld(2, "Jd Qd Kd");
  meld(3, "9h 9s 9d");
  fill(1, "5c 6c 7c 8c 5h 6h 7h 8h Th Jh Qh *1 Ts Ad");
  for (auto _ : state) benchmark::DoNotOptimize(rommeki::startsearch(romme::handids(1), 8).plans.size());
}
BENCHMARK(DepthEightSearch)->Unit(benchmark::kMillisecond);

void GreyGinHandAfterKnock(benchmark::State& state) {
  setup(true);
  romme::block().knocked = 1;
  romme::block().knocker = 1;
  romme::block().knocklimit = 10;
  fill(1, "Ac 2c 3c 4c 5d 6d 7d 7h 7s 9h Kh");
  for (auto _ : state) {
    int allowed = 0;
    for (int i = 1; i <= glu::stacks()[1].anz; ++i) allowed += romme::gincanplaycard(i) ? 1 : 0;
    benchmark::DoNotOptimize(allowed);
  }
}
BENCHMARK(GreyGinHandAfterKnock)->Unit(benchmark::kMicrosecond);

const char* const variants[] = {"rummy", "ginrummy"};

selfplay::TOptions options(int variant, int games, const std::string& strength, std::string& error) {
  selfplay::TOptions o;
  selfplay::parse({"--selfplay", variants[variant], "--games", std::to_string(games), "--seed", "1", "--strength",
                   strength},
                  o, error);
  return o;
}

// Rommé (0) or Gin Rummy (1) at strength 1..3.
void SelfPlay(benchmark::State& state) {
  selfplay::registergames();
  std::string error;
  const int variant = int(state.range(0));
  const selfplay::TOptions o = options(variant, 100, std::to_string(state.range(1)), error);
  state.SetLabel(variants[variant]);
  benchselfplay::countdeals(state, o, error);
}
BENCHMARK(SelfPlay)->ArgsProduct({{0, 1}, {1, 2, 3}})->Unit(benchmark::kMillisecond)->UseRealTime();

// Every call of the computer player in 50 games, timed.
void Decision(benchmark::State& state) {
  selfplay::registergames();
  std::string error;
  const int variant = int(state.range(0));
  const selfplay::TOptions o = options(variant, 50, std::to_string(state.range(1)), error);
  state.SetLabel(variants[variant]);
  // Gin Rummy plays under Rommé's record.
  benchselfplay::timedecisions(state, central::gamerecord(central::gidromme), o, error);
}
BENCHMARK(Decision)->ArgsProduct({{0, 1}, {1, 2, 3}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One game's points: the seats' points and how many seats played.
struct TDeal {
  int seats = 0;
  std::array<int32_t, 7> points{};
};

std::vector<TDeal> deals(const selfplay::TOptions& o, std::string& error) {
  std::vector<TDeal> out;
  selfplay::TRun run(o);
  bool more = true;
  while (more) {
    more = run.playgame();
    const int g = central::cg().gs.gamecount;
    if (g != int(out.size()) + 1) break;
    TDeal d;
    d.seats = std::clamp(int(central::cg().players), 2, 6);
    for (int s = 1; s <= d.seats; ++s) d.points[size_t(s)] = central::cg().lookup201(g, s);
    out.push_back(d);
  }
  const selfplay::TResult r = run.result();
  if (!r.ok()) error = r.problems.front();
  return out;
}

// Strength 3 against 1 over the same deals: the odd seats strong, then the even ones. Each
// deal gives the strong seats' mean points less the weak seats' over both matches.
void Strength(benchmark::State& state) {
  selfplay::registergames();
  gtool::gamerandom().perdeal(true);
  const int variant = int(state.range(0)), games = int(state.range(1));
  state.SetLabel(variants[variant]);
  std::vector<double> gain;
  // Both matches' options are read before either plays: a game's name is looked up among the
  // entries, which a running variant lends its base game.
  std::string error;
  const selfplay::TOptions strongodd = options(variant, games, "3,1,3,1", error);
  const selfplay::TOptions strongeven = options(variant, games, "1,3,1,3", error);
  for (auto _ : state) {
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    const std::vector<TDeal> a = deals(strongodd, error);
    const std::vector<TDeal> b = error.empty() ? deals(strongeven, error) : std::vector<TDeal>{};
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    for (size_t g = 0; g < std::min(a.size(), b.size()); ++g) {
      if (a[g].seats != b[g].seats) {
        state.SkipWithError("the two matches seat different players");
        break;
      }
      double strong = 0, weak = 0;
      for (int s = 1; s <= a[g].seats; ++s) {
        const bool odd = s % 2 == 1;
        (odd ? strong : weak) += a[g].points[size_t(s)];
        (odd ? weak : strong) += b[g].points[size_t(s)];
      }
      gain.push_back((strong - weak) / double(a[g].seats));
    }
  }
  gtool::gamerandom().perdeal(false);
  if (gain.size() < 2) return;
  double mean = 0, var = 0;
  for (const double g : gain) mean += g;
  mean /= double(gain.size());
  for (const double g : gain) var += (g - mean) * (g - mean);
  const double half = 1.96 * std::sqrt(var / double(gain.size() - 1) / double(gain.size()));
  state.counters["deals"] = double(gain.size());
  state.counters["gain"] = mean;
  state.counters["lo95"] = mean - half;
  state.counters["hi95"] = mean + half;
}
BENCHMARK(Strength)->Args({0, 2000})->Args({1, 4000})->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
