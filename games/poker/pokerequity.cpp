// Built optimised in every build type and without the sanitizers' instrumentation (see
// CMakeLists.txt): the enumerations over every board run here.
#include "games/poker/pokerequity.h"

#include <algorithm>
#include <array>

#include "games/poker/pokerrank.h"

namespace pokerki {

namespace {

using pokerchips::TRankTables;

uint64_t maskof(int c) { return 1ull << (16 * (c & 3) + (c >> 2)); }

bool validpair(const uint8_t* h) { return h[0] < 52 && h[1] < 52 && h[0] != h[1]; }

// A holding's key sum (with the suit counters' start) and its suits' rank masks.
struct THolding {
  uint64_t key;
  uint64_t masks;
};

THolding holding(const TRankTables& t, const uint8_t* h) {
  return {TRankTables::suitstart + t.key(h[0]) + t.key(h[1]), maskof(h[0]) | maskof(h[1])};
}

// The key of a rank index without the suit: that of its card of suit 0 less the suit's bit.
uint64_t rankkey(const TRankTables& t, int rank) { return t.key(rank * 4) - (1ull << 32); }

// Calls f(key sum, boards) for every set of five ranks that a board of the live cards can
// show (`live` the live cards of each rank), with the number of boards that show it.
template <class F>
void eachrankboard(const TRankTables& t, const std::array<int, 13>& live, F&& f) {
  static constexpr uint64_t choose[5][5] = {{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0},
                                            {1, 4, 6, 4, 1}};
  const auto walk = [&](auto&& self, int rank, int left, uint64_t key, uint64_t boards) -> void {
    if (left == 0) {
      f(key, boards);
      return;
    }
    if (rank == 13) return;
    const uint64_t k = rankkey(t, rank);
    const int most = std::min(left, live[size_t(rank)]);
    for (int n = 0; n <= most; ++n)
      self(self, rank + 1, left - n, key + uint64_t(n) * k, boards * choose[live[size_t(rank)]][n]);
  };
  walk(walk, 0, 5, 0, 1);
}

// The outcome of ranks a and b as 0 a win, 1 a tie, 2 a loss.
int outcome(int a, int b) { return (a < b) * 2 + (a == b); }

// For every board with enough cards of `suit` that a holding makes a flush in it: moves the
// board's outcome from the one of its ranks alone (counted by eachrankboard) to its own.
void flushboards(const TRankTables& t, const THolding& a, const THolding& b, uint64_t dead, int suit,
                 std::array<int64_t, 3>& moved) {
  const int shift = 16 * suit;
  const int held =
      std::max(__builtin_popcountll(a.masks >> shift & 0x1FFF), __builtin_popcountll(b.masks >> shift & 0x1FFF));
  // The live cards of the suit, and the sums of the keys of every pair and of every single
  // card of the other suits (a board holds at most two of them).
  uint8_t own[13], other[52];
  int nown = 0, nother = 0;
  for (int c = 0; c < 52; ++c) {
    if (dead >> c & 1) continue;
    if ((c & 3) == suit) own[nown++] = static_cast<uint8_t>(c);
    else other[nother++] = static_cast<uint8_t>(c);
  }
  std::array<uint64_t, 39 * 38 / 2> pairs;
  int npairs = 0;
  for (int i = 0; i < nother; ++i)
    for (int j = i + 1; j < nother; ++j) pairs[size_t(npairs++)] = t.key(other[i]) + t.key(other[j]);
  std::array<uint64_t, 39> singles;
  for (int i = 0; i < nother; ++i) singles[size_t(i)] = t.key(other[i]);
  const uint64_t none = 0;
  // The boards with n cards of the suit: every n of its live cards beside every 5 - n others.
  const auto board = [&](uint64_t key, unsigned mask, int n) {
    const int fa = t.flushrank(unsigned(a.masks >> shift) | mask);
    const int fb = t.flushrank(unsigned(b.masks >> shift) | mask);
    const uint64_t* rest = n == 3 ? pairs.data() : n == 4 ? singles.data() : &none;
    const int nrest = n == 3 ? npairs : n == 4 ? nother : 1;
    std::array<int64_t, 3> m{};
    for (int i = 0; i < nrest; ++i) {
      const int pa = t.plainrank(a.key + key + rest[i]), pb = t.plainrank(b.key + key + rest[i]);
      --m[size_t(outcome(pa, pb))];
      ++m[size_t(outcome(std::max(pa, fa), std::max(pb, fb)))];
    }
    for (size_t k = 0; k < 3; ++k) moved[k] += m[k];
  };
  // Each n of the suit's live cards, their key sum and rank mask built a card at a time.
  const auto subsets = [&](auto&& self, int from, int n, int need, uint64_t key, unsigned mask) -> void {
    if (n == need) {
      board(key, mask, n);
      return;
    }
    for (int i = from; i <= nown - (need - n); ++i)
      self(self, i + 1, n + 1, need, key + t.key(own[i]), mask | 1u << (own[i] >> 2));
  };
  for (int n = std::max(3, 5 - held); n <= 5; ++n) subsets(subsets, 0, 0, n, 0, 0);
}

}  // namespace

TEquity headsup(const uint8_t a[2], const uint8_t b[2]) {
  TEquity e;
  if (!validpair(a) || !validpair(b)) return e;
  const uint64_t dead = 1ull << a[0] | 1ull << a[1] | 1ull << b[0] | 1ull << b[1];
  if (__builtin_popcountll(dead) != 4) return e;
  const TRankTables& t = pokerchips::ranktables();
  const THolding ha = holding(t, a), hb = holding(t, b);
  // Every board by its ranks alone, weighted by the number of boards with those ranks: right
  // for every board on which neither holding makes a flush.
  std::array<int, 13> live{};
  for (int c = 0; c < 52; ++c) live[size_t(c >> 2)] += !(dead >> c & 1);
  eachrankboard(t, live, [&](uint64_t key, uint64_t boards) {
    const int ra = t.plainrank(ha.key + key), rb = t.plainrank(hb.key + key);
    (ra > rb ? e.wins : ra == rb ? e.ties : e.losses) += boards;
  });
  // The boards on which a flush is made: in a suit where the holdings hold at most h cards,
  // those with at least 5 - h cards of it (three or more, so in one suit at most). Each moves
  // its outcome from the one of its ranks alone to its own.
  std::array<int64_t, 3> moved{};
  for (int suit = 0; suit < 4; ++suit) flushboards(t, ha, hb, dead, suit, moved);
  e.wins += uint64_t(moved[0]);
  e.ties += uint64_t(moved[1]);
  e.losses += uint64_t(moved[2]);
  return e;
}

TEquity againstrandom(const uint8_t a[2]) {
  TEquity e;
  if (!validpair(a)) return e;
  // The relabellings of the suits that leave the holding as it is: an opponent holding and
  // its images under them have the same outcomes, so each class is played out once (two
  // aces: a quarter of the work).
  std::array<std::array<int, 4>, 24> keep{};
  int kept = 0;
  std::array<int, 4> p = {0, 1, 2, 3};
  const auto image = [](const std::array<int, 4>& perm, int c) { return (c & ~3) | perm[size_t(c & 3)]; };
  do {
    const int x = image(p, a[0]), y = image(p, a[1]);
    if ((x == a[0] && y == a[1]) || (x == a[1] && y == a[0])) keep[size_t(kept++)] = p;
  } while (std::next_permutation(p.begin(), p.end()));
  // Each opponent holding by the smallest of its images (the pair ordered low card first).
  std::array<uint32_t, 52 * 52> weight{};
  for (int x = 0; x < 52; ++x)
    for (int y = x + 1; y < 52; ++y) {
      if (x == a[0] || x == a[1] || y == a[0] || y == a[1]) continue;
      int best = 52 * 52;
      for (int k = 0; k < kept; ++k) {
        const int u = image(keep[size_t(k)], x), v = image(keep[size_t(k)], y);
        best = std::min(best, std::min(u, v) * 52 + std::max(u, v));
      }
      ++weight[size_t(best)];
    }
  for (int i = 0; i < 52 * 52; ++i) {
    if (!weight[size_t(i)]) continue;
    const uint8_t b[2] = {static_cast<uint8_t>(i / 52), static_cast<uint8_t>(i % 52)};
    const TEquity one = headsup(a, b);
    e.wins += weight[size_t(i)] * one.wins;
    e.ties += weight[size_t(i)] * one.ties;
    e.losses += weight[size_t(i)] * one.losses;
  }
  return e;
}

}  // namespace pokerki
