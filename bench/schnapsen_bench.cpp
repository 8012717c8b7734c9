// The Schnapsen computer player's figures (Release build):
//   bench_schnapsen search [POSITIONS]   the searcher's memory; expansions a second, the
//                                        slices' times (p50, p99, largest) and each strength's
//                                        decisions on the monotonic clock at 60 frames a second
//                                        (goal: no decision past its limit plus a slice, a
//                                        slice's p99 near 50 ms)
//   bench_schnapsen window [POSITIONS]   a computer move in the window at 30, 60 and 144 frames
//                                        a second: the search's slices on the real clock with
//                                        the rest of each frame spent drawing; the move's time
//                                        p50, p99 and largest against each strength's limit
//                                        (goal: within 1.5 times the limit)
//   bench_schnapsen selfplay [GAMES]     the self-play's deals a second, each variant and strength
//   bench_schnapsen strength [DEALS]     strength 3 against 1 on the same deals, seats swapped:
//                                        game points a deal won by the stronger side, with its
//                                        95 % interval
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gtool.h"
#include "games/schnapsen/schnapsen.h"
#include "games/schnapsen/schnapsenki.h"
#include "platform/sys/files.h"
#include "shell/selfplay.h"

namespace {

using schnapsenki::TBaumBuilder;
using schnapsenki::TNode;
using schnapsenki::TPosition;

double ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// A random deal of Sechsundsechzig or Schnapsen before the first lead, seat 2 to lead.
TPosition randomroot(std::mt19937& random, bool sixtysix) {
  std::vector<schnapsenki::TCardByte> deck;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = sixtysix ? 3 : 4; rank <= 8; ++rank) deck.push_back(schnapsenki::cardbyte(rank, suit));
  std::shuffle(deck.begin(), deck.end(), random);
  TPosition r;
  r.mover = r.next = 2;
  const int hand = sixtysix ? 6 : 5;
  size_t k = 0;
  for (int seat = 0; seat < 2; ++seat)
    for (int i = 0; i < hand; ++i) r.hand[seat].add(deck[k++]);
  r.trumpcard = deck[k++];
  while (k < deck.size()) r.talon.add(deck[k++]);
  return r;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// A search of `root` set up as the computer seat of strength `level` starts it (the deal's
// variant read from its hand size).
void prepare(TBaumBuilder& t, const TPosition& root, int level) {
  const bool sixtysix = root.hand[0].n == 6;
  t.rules.trump = schnapsenki::suitof(root.trumpcard);
  t.rules.sechsundsechzig = sixtysix;
  t.rules.searchseat = 2;
  t.timelimit = level == 1 ? 100 : level == 2 ? 150 : 200;
  t.expansionlimit = 199999;
  t.depthlimit = sixtysix ? 8 : 10;
  t.expanded = t.dropped = 0;
  t.timeused = 0;
  t.state = schnapsenki::breadth;
  t.setroot({root});
}

void search(int positions) {
  auto t = std::make_unique<TBaumBuilder>();
  std::printf("searcher: %zu nodes of %zu bytes and positions of %zu bytes, %.1f MB\n",
              size_t(TBaumBuilder::poolsize), sizeof(TNode), sizeof(schnapsenki::TSpot), double(t->bytes()) / 1e6);
  t->clock.rate = [] { return 60.0f; };
  std::mt19937 random(7);
  for (int level = 1; level <= 3; ++level) {
    std::vector<double> slices;
    double worst = 0, spent = 0;
    int64_t expansions = 0;
    for (int i = 0; i < positions; ++i) {
      prepare(*t, randomroot(random, i % 2 == 0), level);
      const double start = ms();
      while (t->state != schnapsenki::done) {
        const double s = ms();
        t->slice();
        slices.push_back(ms() - s);
      }
      const double used = ms() - start;
      worst = std::max(worst, used);
      spent += used;
      expansions += t->expanded;
    }
    std::printf("strength %d: limit %d ms, decision largest %.1f ms, %.0f expansions/s, slices p50 %.1f ms, p99 "
                "%.1f ms, largest %.1f ms\n",
                level, t->timelimit, worst, double(expansions) / spent * 1000, percentile(slices, 0.5),
                percentile(slices, 0.99), percentile(slices, 1.0));
  }
}

// The search as the window runs it: one slice a frame, the rest of the frame drawing (at
// least two thirds of it), on the monotonic clock shifted by the frames' drawing time.
void window(int positions) {
  auto t = std::make_unique<TBaumBuilder>();
  for (const float rate : {30.0f, 60.0f, 144.0f}) {
    double shift = 0;
    t->clock.now = [&shift] { return ms() + shift; };
    t->clock.rate = [rate] { return rate; };
    std::mt19937 random(7);
    for (int level = 1; level <= 3; ++level) {
      std::vector<double> moves;
      for (int i = 0; i < positions; ++i) {
        const double start = t->clock.now();
        prepare(*t, randomroot(random, i % 2 == 0), level);
        while (t->state != schnapsenki::done) {
          const double s = ms();
          t->slice();
          shift += std::max(1000.0 / rate - (ms() - s), 1000.0 / rate * 2 / 3);
        }
        moves.push_back(t->clock.now() - start);
      }
      std::printf("%3.0f frames/s, strength %d: limit %d ms, move p50 %.0f ms, p99 %.0f ms, largest %.0f ms (goal %.0f)\n",
                  rate, level, t->timelimit, percentile(moves, 0.5), percentile(moves, 0.99), percentile(moves, 1.0),
                  t->timelimit * 1.5);
    }
  }
}

bool options(const std::string& game, int games, uint32_t seed, const std::string& strength, selfplay::TOptions& o) {
  std::string error;
  if (selfplay::parse({"--selfplay", game, "--games", std::to_string(games), "--seed", std::to_string(seed),
                       "--strength", strength},
                      o, error))
    return true;
  std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}

void selfplayspeed(int games) {
  for (const char* game : {"schnapsen", "66"})
    for (const char* strength : {"1", "2", "3"}) {
      selfplay::TOptions o;
      if (!options(game, games, 1, strength, o)) return;
      const selfplay::TResult r = selfplay::play(o);
      std::printf("%s (strength %s)%s\n", selfplay::line(o, r).c_str(), strength, r.ok() ? "" : " FAILED");
    }
}

// The game points of each deal for seats 1 and 2: the winner's, negative for seat 2.
std::vector<int> dealpoints(const std::string& game, int deals, const std::string& strength) {
  selfplay::TOptions o;
  std::vector<int> out;
  if (!options(game, deals, 1, strength, o)) return out;
  selfplay::TRun run(o);
  bool more = true;
  while (more) {
    more = run.playgame();
    const schnapsen::TDealScore d = schnapsen::dealscore();
    out.push_back(d.winner == 1 ? d.gamepoints : -d.gamepoints);
  }
  return out;
}

void strength(int deals) {
  gtool::gamerandom().perdeal(true);
  for (const char* game : {"schnapsen", "66"}) {
    const std::vector<int> a = dealpoints(game, deals, "3,1,3,1"), b = dealpoints(game, deals, "1,3,1,3");
    const size_t n = std::min(a.size(), b.size());
    std::vector<double> gain;
    for (size_t i = 0; i < n; ++i) gain.push_back((a[i] - b[i]) / 2.0);
    double mean = 0, var = 0;
    for (double g : gain) mean += g;
    mean /= double(std::max<size_t>(1, n));
    for (double g : gain) var += (g - mean) * (g - mean);
    const double half = n > 1 ? 1.96 * std::sqrt(var / double(n - 1) / double(n)) : 0;
    std::printf("%s: %zu deals, strength 3 over 1: %+.3f game points a deal, 95 %% interval %+.3f .. %+.3f\n", game,
                n, mean, mean - half, mean + half);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "search";
  const int count = argc > 2 ? std::atoi(argv[2]) : 0;
  sys::init_args(argc, argv);
  selfplay::registergames();
  if (mode == "search") search(count > 0 ? count : 100);
  else if (mode == "window") window(count > 0 ? count : 100);
  else if (mode == "selfplay") selfplayspeed(count > 0 ? count : 1000);
  else if (mode == "strength") strength(count > 0 ? count : 1000);
  else {
    std::fprintf(stderr, "bench_schnapsen search|window|selfplay|strength [COUNT]\n");
    return 2;
  }
  return 0;
}
