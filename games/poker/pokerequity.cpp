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

// The cards 0..51 not in `dead`, ascending.
int livecards(uint64_t dead, uint8_t* out) {
  int n = 0;
  for (int c = 0; c < 52; ++c)
    if (!(dead >> c & 1)) out[n++] = static_cast<uint8_t>(c);
  return n;
}

// Calls f(key sum, suit masks) for every five of the n cards, the sums and masks built one
// card at a time.
template <class F>
void eachboard(const TRankTables& t, const uint8_t* deck, int n, F&& f) {
  for (int i = 0; i < n; ++i) {
    const uint64_t k1 = t.key(deck[i]), m1 = maskof(deck[i]);
    for (int j = i + 1; j < n; ++j) {
      const uint64_t k2 = k1 + t.key(deck[j]), m2 = m1 | maskof(deck[j]);
      for (int k = j + 1; k < n; ++k) {
        const uint64_t k3 = k2 + t.key(deck[k]), m3 = m2 | maskof(deck[k]);
        for (int l = k + 1; l < n; ++l) {
          const uint64_t k4 = k3 + t.key(deck[l]), m4 = m3 | maskof(deck[l]);
          for (int m = l + 1; m < n; ++m) f(k4 + t.key(deck[m]), m4 | maskof(deck[m]));
        }
      }
    }
  }
}

void count(TEquity& e, int own, int other) {
  if (own > other) ++e.wins;
  else if (own == other) ++e.ties;
  else ++e.losses;
}

}  // namespace

TEquity headsup(const uint8_t a[2], const uint8_t b[2]) {
  TEquity e;
  if (!validpair(a) || !validpair(b)) return e;
  const uint64_t dead = 1ull << a[0] | 1ull << a[1] | 1ull << b[0] | 1ull << b[1];
  if (__builtin_popcountll(dead) != 4) return e;
  const TRankTables& t = pokerchips::ranktables();
  uint8_t deck[52];
  const int n = livecards(dead, deck);
  const uint64_t ka = TRankTables::suitstart + t.key(a[0]) + t.key(a[1]), ma = maskof(a[0]) | maskof(a[1]);
  const uint64_t kb = TRankTables::suitstart + t.key(b[0]) + t.key(b[1]), mb = maskof(b[0]) | maskof(b[1]);
  eachboard(t, deck, n, [&](uint64_t k, uint64_t m) {
    count(e, t.rankofsum(ka + k, ma | m), t.rankofsum(kb + k, mb | m));
  });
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
