// The fast poker rank, measured: 10^7 seven-card hands of a fixed seed stored as bytes,
// evaluated ten times in their random order on one pinned core (median of five runs; goal:
// at least 300 million hands a second); beside it the sequential enumeration of all
// 133,784,560 seven-card hands, the tables' size and the time to build them; and the exact
// equity of one holding against another over every board (goal: at most 2 ms) and against
// a random holding.
//
//   bench_pokerrank [--cpu N] [--full]
//
// --full also rates every seven-card hand with the evaluator (evaluatehand) and checks that
// its records and the fast rank agree: the same category, equal records for equal ranks and
// records strictly better for higher ranks (about a minute).
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "games/poker/poker.h"
#include "games/poker/poker_hooks.h"
#include "games/poker/pokerequity.h"
#include "games/poker/pokerhand.h"
#include "games/poker/pokerrank.h"

namespace {

using clk = std::chrono::steady_clock;

double seconds(clk::time_point a, clk::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The processor time of this thread: on a machine shared with other work the wall-clock
// rate falls with the time the thread waits for its core, this one does not.
double cputime() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// n hands of seven different cards 0..51, seven bytes each.
std::vector<uint8_t> hands(size_t n, uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<uint8_t> out(n * 7);
  uint8_t deck[52];
  for (int i = 0; i < 52; ++i) deck[i] = static_cast<uint8_t>(i);
  for (size_t h = 0; h < n; ++h)
    for (int i = 0; i < 7; ++i) {
      std::swap(deck[i], deck[i + random() % (52 - i)]);
      out[h * 7 + size_t(i)] = deck[i];
    }
  return out;
}

typen::TCard cardofnumber(int n) {
  static constexpr uint8_t code[13] = {typen::r2, typen::r3, typen::r4,     typen::r5,    typen::r6,
                                       typen::r7, typen::r8, typen::r9,     typen::r10,   typen::rJack,
                                       typen::rQueen, typen::rKing, typen::rAce};
  return typen::TCard{code[n / 4], static_cast<uint8_t>(n % 4 + 1), 0};
}

// Every seven-card hand through the evaluator beside the fast rank; false on a disagreement.
bool fullcheck() {
  // Poker's card rules (its ace ranks below the two too) come with its record.
  central::TGameHooks record;
  poker::recordtraits(record);
  central::registergame(central::gidpoker, record);
  central::cg().gameid = central::gidpoker;
  poker::setcardvalues();
  const pokerchips::TRankTables& t = pokerchips::ranktables();
  std::vector<pokerchips::THandValue> first(pokerchips::handranks + 1);
  std::vector<uint8_t> seen(pokerchips::handranks + 1, 0);
  uint64_t count = 0, bad = 0;
  uint8_t c[7];
  typen::THand64 h;
  h.anz = 7;
  pokerchips::THandValue v;
  const auto visit = [&] {
    const int r = t.rank7(c);
    for (int i = 0; i < 7; ++i) h.k[i + 1] = cardofnumber(c[i]);
    pokerchips::evaluatehand(h, false, v);
    ++count;
    if (pokerchips::rankcategory(r) != v.category ||
        (seen[size_t(r)] && pokerchips::compareevals(v, first[size_t(r)]) != 0)) {
      if (bad++ < 10) std::printf("disagreement at rank %d (category %d)\n", r, int(v.category));
    }
    if (!seen[size_t(r)]) {
      seen[size_t(r)] = 1;
      first[size_t(r)] = v;
    }
  };
  for (c[0] = 0; c[0] < 52; ++c[0])
    for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
      for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
        for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
          for (c[4] = c[3] + 1; c[4] < 52; ++c[4])
            for (c[5] = c[4] + 1; c[5] < 52; ++c[5])
              for (c[6] = c[5] + 1; c[6] < 52; ++c[6]) visit();
  int last = 0;
  for (int r = 1; r <= pokerchips::handranks; ++r) {
    if (!seen[size_t(r)]) continue;
    if (last > 0 && pokerchips::compareevals(first[size_t(r)], first[size_t(last)]) != 1) {
      if (bad++ < 10) std::printf("ranks %d and %d out of order\n", last, r);
    }
    last = r;
  }
  std::printf("evaluator over all %llu seven-card hands: %llu disagreements\n",
              static_cast<unsigned long long>(count), static_cast<unsigned long long>(bad));
  return bad == 0;
}

// The sum of the ranks of `count` hands of seven bytes each, in the order they lie. A routine
// of its own, so that the loop's registers are not taken by main's (and never merged with
// the other passes over the same hands).
[[gnu::noipa]] uint64_t rateall(const pokerchips::TRankTables& t, const uint8_t* p, size_t count) {
  uint64_t sum = 0;
  for (size_t h = 0; h < count; ++h, p += 7) sum += static_cast<uint64_t>(t.rank7(p));
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  int cpu = 2;
  bool full = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--cpu") && i + 1 < argc) cpu = std::atoi(argv[++i]);
    if (!std::strcmp(argv[i], "--full")) full = true;
  }
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  if (sched_setaffinity(0, sizeof(set), &set) != 0) std::printf("could not pin to cpu %d\n", cpu);

  const clk::time_point b0 = clk::now();
  const pokerchips::TRankTables& t = pokerchips::ranktables();
  const clk::time_point b1 = clk::now();
  std::printf("tables: %zu bytes, built in %.1f ms\n", t.bytes(), 1000 * seconds(b0, b1));

  constexpr size_t count = 10000000;
  const std::vector<uint8_t> data = hands(count, 0x5EED2026);
  std::vector<double> rates, cpurates;
  uint64_t check = 0;
  for (int run = 0; run < 5; ++run) {
    const clk::time_point a = clk::now();
    const double ca = cputime();
    for (int pass = 0; pass < 10; ++pass) check += rateall(t, data.data(), count);
    rates.push_back(10.0 * count / seconds(a, clk::now()));
    cpurates.push_back(10.0 * count / (cputime() - ca));
  }
  std::sort(rates.begin(), rates.end());
  std::sort(cpurates.begin(), cpurates.end());
  std::printf("random order: %.0f million hands a second, %.0f million a second of processor time "
              "(medians of 5 runs of 10 x 10^7; check %llu)\n",
              rates[2] / 1e6, cpurates[2] / 1e6, static_cast<unsigned long long>(check));

  const clk::time_point e0 = clk::now();
  const pokerchips::THandCensus census = pokerchips::handcensus(7);
  const double e = seconds(e0, clk::now());
  uint64_t all = 0;
  for (uint64_t n : census.category) all += n;
  std::printf("enumeration: %llu hands in %.3f s, %.0f million a second; %d distinct ranks\n",
              static_cast<unsigned long long>(all), e, all / e / 1e6, census.distinct);

  // Ace-king of hearts against the queens of spades and clubs, over all 1,712,304 boards.
  const uint8_t ak[2] = {12 * 4 + 2, 11 * 4 + 2}, qq[2] = {10 * 4 + 1, 10 * 4 + 0};
  std::vector<double> eq;
  pokerki::TEquity hu;
  for (int run = 0; run < 5; ++run) {
    const double a = cputime();
    hu = pokerki::headsup(ak, qq);
    eq.push_back(cputime() - a);
  }
  std::sort(eq.begin(), eq.end());
  std::printf("heads-up equity over every board: %.6f in %.1f ms of processor time (median of 5)\n", hu.value(),
              1000 * eq[2]);
  const uint8_t aa[2] = {12 * 4, 12 * 4 + 1};
  const double r0 = cputime();
  const pokerki::TEquity r = pokerki::againstrandom(aa);
  std::printf("two aces against a random holding: %.6f in %.2f s of processor time\n", r.value(), cputime() - r0);

  return full && !fullcheck() ? 1 : 0;
}
