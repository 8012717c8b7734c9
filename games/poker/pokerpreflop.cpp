// Built optimised in every build type and without the sanitizers' instrumentation (see
// CMakeLists.txt): the generator of the data folder and the tests run the whole table here.
#include "games/poker/pokerpreflop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "games/chips/pokerchips.h"
#include "games/poker/pokerrank.h"

namespace pokerki {

namespace {

using pokerchips::TRankTables;

// A card's bit in the suits' rank masks (16 bits a suit), as the fast rank reads them.
uint64_t suitbit(int c) { return 1ull << (16 * (c & 3) + (c >> 2)); }

std::array<std::array<int, 4>, 24> suitrelabellings() {
  std::array<std::array<int, 4>, 24> all{};
  std::array<int, 4> p = {0, 1, 2, 3};
  size_t n = 0;
  do all[n++] = p;
  while (std::next_permutation(p.begin(), p.end()));
  return all;
}

uint64_t relabel(uint64_t masks, const std::array<int, 4>& p) {
  uint64_t out = 0;
  for (int s = 0; s < 4; ++s) out |= ((masks >> (16 * s)) & 0x1FFF) << (16 * p[size_t(s)]);
  return out;
}

// A board that stands for all its relabellings: the five cards and how many boards it stands for.
struct TBoard {
  uint8_t card[5];
  uint32_t weight;
};

// Every five-card board whose suit masks are the smallest among its relabellings (134,459
// of the 2,598,960), with the size of its class.
std::vector<TBoard> boardclasses() {
  const auto perms = suitrelabellings();
  std::vector<TBoard> out;
  uint8_t c[5];
  for (c[0] = 0; c[0] < 52; ++c[0])
    for (c[1] = uint8_t(c[0] + 1); c[1] < 52; ++c[1])
      for (c[2] = uint8_t(c[1] + 1); c[2] < 52; ++c[2])
        for (c[3] = uint8_t(c[2] + 1); c[3] < 52; ++c[3])
          for (c[4] = uint8_t(c[3] + 1); c[4] < 52; ++c[4]) {
            uint64_t m = 0;
            for (uint8_t x : c) m |= suitbit(x);
            uint32_t fixed = 0;
            bool smallest = true;
            for (const auto& p : perms) {
              const uint64_t image = relabel(m, p);
              if (image < m) {
                smallest = false;
                break;
              }
              fixed += image == m;
            }
            if (smallest) out.push_back({{c[0], c[1], c[2], c[3], c[4]}, 24 / fixed});
          }
  return out;
}

int kindof(int x, int y) {
  const int rx = x >> 2, ry = y >> 2;
  return kindindex({std::max(rx, ry), std::min(rx, ry), (x & 3) == (y & 3) && rx != ry});
}

// Sums, for one board and every holding of the 47 other cards, the opponent holdings of the
// cards left that rank below it and level with it: all holdings sorted by rank, then for each
// the holdings below and level, less those sharing one of its cards (counted per card).
class TBoardCounter {
 public:
  explicit TBoardCounter(const TRankTables& t) : t_(t) {}

  void add(const TBoard& b, std::array<TEquity, 338>& sums) {
    uint64_t dead = 0, key = TRankTables::suitstart, masks = 0;
    for (uint8_t c : b.card) {
      dead |= 1ull << c;
      key += t_.key(c);
      masks |= suitbit(c);
    }
    int n = 0;
    for (int x = 0; x < 52; ++x) {
      if (dead >> x & 1) continue;
      for (int y = x + 1; y < 52; ++y) {
        if (dead >> y & 1) continue;
        hold_[size_t(n)] = {uint8_t(x), uint8_t(y)};
        rank_[size_t(n)] = uint16_t(t_.rankofsum(key + t_.key(x) + t_.key(y), masks | suitbit(x) | suitbit(y)));
        ++n;
      }
    }
    sortbyrank(n);
    countlevels(n);
    for (int h = 0; h < n; ++h) {
      TEquity& e = sums[size_t(kindof(hold_[size_t(h)][0], hold_[size_t(h)][1]))];
      const uint64_t below = below_[size_t(h)], level = level_[size_t(h)];
      e.wins += b.weight * below;
      e.ties += b.weight * level;
      e.losses += b.weight * (990 - below - level);  // 45 cards left: 990 opponent holdings
    }
  }

 private:
  static constexpr size_t holdings = 1081;  // two of the 47 cards off the board

  // Two passes of a counting sort on the rank (below 8,192) into order_.
  void sortbyrank(int n) {
    std::array<uint16_t, holdings> tmp;
    pass(n, 0, 0x7F, order_identity(n), tmp.data());
    pass(n, 7, 0x3F, tmp.data(), order_.data());
  }
  const uint16_t* order_identity(int n) {
    for (int i = 0; i < n; ++i) ident_[size_t(i)] = uint16_t(i);
    return ident_.data();
  }
  void pass(int n, int shift, unsigned mask, const uint16_t* in, uint16_t* out) {
    std::array<uint16_t, 129> start{};
    for (int i = 0; i < n; ++i) ++start[((rank_[in[i]] >> shift) & mask) + 1];
    for (size_t d = 1; d < start.size(); ++d) start[d] = uint16_t(start[d] + start[d - 1]);
    for (int i = 0; i < n; ++i) out[start[(rank_[in[i]] >> shift) & mask]++] = in[i];
  }

  // Walks the holdings by rank, a run of equal ranks at a time.
  void countlevels(int n) {
    std::array<uint16_t, 52> beforecard{}, runcard{};
    int before = 0;
    for (int i = 0; i < n;) {
      int j = i;
      while (j < n && rank_[order_[size_t(j)]] == rank_[order_[size_t(i)]]) ++j;
      for (int k = i; k < j; ++k) {
        const auto& c = hold_[order_[size_t(k)]];
        below_[order_[size_t(k)]] = uint16_t(before - beforecard[c[0]] - beforecard[c[1]]);
        ++runcard[c[0]];
        ++runcard[c[1]];
      }
      for (int k = i; k < j; ++k) {
        const auto& c = hold_[order_[size_t(k)]];
        // The run less the holdings sharing a card; the holding itself is in both of those.
        level_[order_[size_t(k)]] = uint16_t(j - i - runcard[c[0]] - runcard[c[1]] + 1);
      }
      for (int k = i; k < j; ++k) {
        const auto& c = hold_[order_[size_t(k)]];
        beforecard[c[0]] = uint16_t(beforecard[c[0]] + runcard[c[0]]);
        runcard[c[0]] = 0;
        beforecard[c[1]] = uint16_t(beforecard[c[1]] + runcard[c[1]]);
        runcard[c[1]] = 0;
      }
      before = j;
      i = j;
    }
  }

  const TRankTables& t_;
  std::array<std::array<uint8_t, 2>, holdings> hold_{};
  std::array<uint16_t, holdings> rank_{}, order_{}, ident_{}, below_{}, level_{};
};

// A generator fixed by its definition (splitmix64), and a number below `bound` from it by
// the multiply-and-shift mapping: the same deals with every compiler and library.
struct TDealer {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  unsigned below(unsigned bound) { return unsigned((static_cast<unsigned __int128>(next()) * bound) >> 64); }
};

}  // namespace

std::array<TEquity, 338> headsupkinds(int threads) {
  const TRankTables& t = pokerchips::ranktables();
  const std::vector<TBoard> boards = boardclasses();
  threads = std::max(1, threads);
  std::vector<std::array<TEquity, 338>> parts(size_t(threads), std::array<TEquity, 338>{});
  std::vector<std::thread> pool;
  for (int w = 0; w < threads; ++w)
    pool.emplace_back([&, w] {
      auto counter = std::make_unique<TBoardCounter>(t);
      for (size_t i = size_t(w); i < boards.size(); i += size_t(threads)) counter->add(boards[i], parts[size_t(w)]);
    });
  for (std::thread& th : pool) th.join();
  std::array<TEquity, 338> sums{};
  for (const auto& part : parts)
    for (size_t k = 0; k < sums.size(); ++k) {
      sums[k].wins += part[k].wins;
      sums[k].ties += part[k].ties;
      sums[k].losses += part[k].losses;
    }
  // Each kind was counted for all its holdings (6 pairs, 4 suited, 12 unsuited); they all
  // share one outcome by the suits' symmetry.
  for (int high = 0; high < 13; ++high)
    for (int low = 0; low <= high; ++low)
      for (bool suited : {false, true}) {
        const int holdings = high == low ? 6 : suited ? 4 : 12;
        TEquity& e = sums[size_t(kindindex({high, low, suited}))];
        e.wins /= uint64_t(holdings);
        e.ties /= uint64_t(holdings);
        e.losses /= uint64_t(holdings);
      }
  return sums;
}

TSampled sampledequity(const THoleKind& kind, int opponents, uint64_t seed, double targeterror) {
  const TRankTables& t = pokerchips::ranktables();
  const int a = kind.high * 4, b = kind.low * 4 + (kind.suited ? 0 : 1);
  uint8_t deck[52];
  int n = 0;
  for (int c = 0; c < 52; ++c)
    if (c != a && c != b) deck[n++] = uint8_t(c);
  const uint64_t own = TRankTables::suitstart + t.key(a) + t.key(b), ownmasks = suitbit(a) | suitbit(b);
  const int need = 5 + 2 * opponents;
  TDealer dealer{seed};
  double sum = 0.0, squares = 0.0;
  TSampled s;
  constexpr uint64_t batch = 20000, least = 40000;
  for (;;) {
    for (uint64_t d = 0; d < batch; ++d) {
      for (int i = 0; i < need; ++i) std::swap(deck[i], deck[i + int(dealer.below(unsigned(n - i)))]);
      uint64_t board = 0, boardmasks = 0;
      for (int i = 0; i < 5; ++i) {
        board += t.key(deck[i]);
        boardmasks |= suitbit(deck[i]);
      }
      const int mine = t.rankofsum(own + board, ownmasks | boardmasks);
      int level = 0;
      bool beaten = false;
      for (int o = 0; o < opponents && !beaten; ++o) {
        const uint8_t x = deck[5 + 2 * o], y = deck[6 + 2 * o];
        const int theirs = t.rankofsum(TRankTables::suitstart + board + t.key(x) + t.key(y),
                                       boardmasks | suitbit(x) | suitbit(y));
        beaten = theirs > mine;
        level += theirs == mine;
      }
      const double share = beaten ? 0.0 : 1.0 / (level + 1);
      sum += share;
      squares += share * share;
    }
    s.deals += batch;
    const double mean = sum / double(s.deals);
    s.value = mean;
    s.error = std::sqrt(std::max(0.0, squares / double(s.deals) - mean * mean) / double(s.deals));
    if (s.deals >= least && s.error < targeterror) return s;
  }
}

std::array<uint8_t, 2028> preflopbytes(int threads, double* largesterror) {
  std::array<uint8_t, 2028> table{};
  const auto put = [&](const THoleKind& k, int opponents, double chance) {
    const auto byte = static_cast<uint8_t>(std::lround(std::clamp(chance, 0.0, 1.0) * 255));
    const int s = k.suited ? 1 : 0;
    table[pokerchips::pfpoffset(k.high + 1, k.low + 1, s, opponents)] = byte;
    table[pokerchips::pfpoffset(k.low + 1, k.high + 1, s, opponents)] = byte;
    if (k.high == k.low) table[pokerchips::pfpoffset(k.high + 1, k.low + 1, 1, opponents)] = byte;
  };
  std::vector<THoleKind> kinds;
  for (int high = 0; high < 13; ++high)
    for (int low = 0; low <= high; ++low) {
      kinds.push_back({high, low, false});
      if (low != high) kinds.push_back({high, low, true});
    }
  const std::array<TEquity, 338> exact = headsupkinds(threads);
  for (const THoleKind& k : kinds) put(k, 1, exact[size_t(kindindex(k))].value());

  // The sampled entries, each from a seed of its own: the bytes do not depend on the threads.
  struct TJob {
    THoleKind kind;
    int opponents;
    TSampled result;
  };
  std::vector<TJob> jobs;
  for (const THoleKind& k : kinds)
    for (int j = 2; j <= 6; ++j) jobs.push_back({k, j, {}});
  std::vector<std::thread> pool;
  const size_t workers = size_t(std::max(1, threads));
  for (size_t w = 0; w < workers; ++w)
    pool.emplace_back([&, w] {
      for (size_t i = w; i < jobs.size(); i += workers) {
        TJob& q = jobs[i];
        const uint64_t seed = 0x5EED0000ull + uint64_t(kindindex(q.kind)) * 8 + uint64_t(q.opponents);
        q.result = sampledequity(q.kind, q.opponents, seed, 0.0009);
      }
    });
  for (std::thread& th : pool) th.join();
  double largest = 0.0;
  for (const TJob& q : jobs) {
    put(q.kind, q.opponents, q.result.value);
    largest = std::max(largest, q.result.error);
  }
  if (largesterror) *largesterror = largest;
  return table;
}

}  // namespace pokerki
