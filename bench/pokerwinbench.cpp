// The poker computer player's win chances after the flop, measured on one core: the time of
// one decision (both chances, against the seats in the hand and at the table) over the
// flops, turns and rivers of seeded six-seat deals, as the 99th percentile and the largest
// (goal: at most 50 ms at the 99th percentile); and, as information, the mean difference of
// the plain chance against one opponent from the exact equity over every opponent holding
// and every rest of the board, over seeded flops and turns.
//
//   bench_pokerwin [--deals N] [--seed S]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "games/poker/poker.h"
#include "games/poker/poker_hooks.h"
#include "games/poker/pokerki.h"
#include "games/poker/pokerrank.h"
#include "games/poker/pokerwin.h"

namespace {

using clk = std::chrono::steady_clock;
using typen::THand64;

THand64 cardsof(const std::vector<typen::TCard>& deck, int from, int n) {
  THand64 h;
  for (int i = 0; i < n; ++i) h.k[++h.anz] = deck[from + i];
  return h;
}

bool same(typen::TCard a, typen::TCard b) { return a.rank == b.rank && a.suit == b.suit; }

// The exact share of the pot against one random holding over every rest of the board.
double exactequity(const THand64& hole, const THand64& board) {
  std::vector<typen::TCard> rest;
  const THand64 all = pokerki::fulldeck();
  for (int i = 1; i <= all.anz; ++i) {
    bool seen = false;
    for (int j = 1; j <= hole.anz; ++j) seen = seen || same(all.k[i], hole.k[j]);
    for (int j = 1; j <= board.anz; ++j) seen = seen || same(all.k[i], board.k[j]);
    if (!seen) rest.push_back(all.k[i]);
  }
  const int n = int(rest.size()), tocome = 5 - board.anz;
  double score = 0.0, count = 0.0;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = 0; c < n; ++c) {
        if (c == a || c == b) continue;
        for (int d = tocome == 2 ? c + 1 : c; d < n; ++d) {
          if (tocome == 2 && (d == a || d == b)) continue;
          THand64 mine = hole, theirs;
          theirs.k[++theirs.anz] = rest[a];
          theirs.k[++theirs.anz] = rest[b];
          for (int i = 1; i <= board.anz; ++i) {
            mine.k[++mine.anz] = board.k[i];
            theirs.k[++theirs.anz] = board.k[i];
          }
          mine.k[++mine.anz] = rest[c];
          theirs.k[++theirs.anz] = rest[c];
          if (tocome == 2) {
            mine.k[++mine.anz] = rest[d];
            theirs.k[++theirs.anz] = rest[d];
          }
          const int r = pokerchips::comparehands64(mine, theirs);
          score += r == 1 ? 1.0 : r == 0 ? 0.5 : 0.0;
          count += 1.0;
          if (tocome != 2) break;
        }
      }
  return count > 0 ? score / count : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
  int deals = 20;
  unsigned seed = 1;
  for (int i = 1; i + 1 < argc; ++i) {
    if (!std::strcmp(argv[i], "--deals")) deals = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--seed")) seed = unsigned(std::atoi(argv[i + 1]));
  }
  central::resetworld();
  // Poker's card rules (its ace ranks below the two too) come with its record.
  central::TGameHooks record;
  poker::recordtraits(record);
  central::registergame(central::gidpoker, record);
  central::cg().gameid = central::gidpoker;
  poker::setcardvalues();
  std::mt19937 rng(seed);
  const THand64 full = pokerki::fulldeck();
  std::vector<typen::TCard> deck;
  for (int i = 1; i <= full.anz; ++i) deck.push_back(full.k[i]);
  std::vector<double> times;
  double difference = 0.0;
  int compared = 0;
  for (int deal = 0; deal < deals; ++deal) {
    std::shuffle(deck.begin(), deck.end(), rng);
    for (int boardcards : {3, 4, 5}) {
      const THand64 board = cardsof(deck, 12, boardcards);
      for (int seat = 0; seat < 6; ++seat) {
        const THand64 hole = cardsof(deck, seat * 2, 2);
        const auto start = clk::now();
        pokerki::winchances(hole, board, 5, 5, nullptr, nullptr);
        times.push_back(std::chrono::duration<double, std::milli>(clk::now() - start).count());
        if (seat == 0 && boardcards < 5) {
          difference += std::fabs(double(pokerki::winprobability(hole, board, 1)) - exactequity(hole, board));
          ++compared;
        }
      }
    }
  }
  std::sort(times.begin(), times.end());
  const double p99 = times[std::min(times.size() - 1, size_t(double(times.size()) * 0.99))];
  std::printf("decisions %zu: 99th percentile %.2f ms, largest %.2f ms (goal <= 50 ms)\n", times.size(), p99,
              times.back());
  std::printf("mean |plain chance - exact equity| over %d flops and turns: %.4f\n", compared,
              compared ? difference / compared : 0.0);
  return 0;
}
