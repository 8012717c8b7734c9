// Built optimised in every build type and without the sanitizers' instrumentation (see
// CMakeLists.txt): the enumerations over all seven-card hands run here.
#include "games/poker/pokerrank.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "games/poker/pokerhand.h"

namespace pokerchips {

namespace {

// Rank numbers of the ranks 2 .. ace: each the smallest above the one before for which the
// sums over all sets of up to seven ranks (each at most four times) stay different.
constexpr uint32_t rankkey[13] = {1, 5, 24, 112, 521, 2247, 9244, 30823, 103066, 250154, 667453, 1526359, 3453520};

// A hand's strength before the numbering: the category (1 high card .. 9 straight flush)
// in bits 20 and up, then the deciding rank indexes 0..12, most significant first.
uint32_t score(int cat, std::initializer_list<int> ranks) {
  uint32_t s = static_cast<uint32_t>(cat) << 20;
  int shift = 16;
  for (int r : ranks) {
    s |= static_cast<uint32_t>(r) << shift;
    shift -= 4;
  }
  return s;
}

// The highest straight of a rank mask (bit i: rank index i present), its top index; -1 none.
int topstraight(unsigned mask) {
  for (int hi = 12; hi >= 4; --hi)
    if (((mask >> (hi - 4)) & 0x1F) == 0x1F) return hi;
  return (mask & 0x100F) == 0x100F ? 3 : -1;  // 5, 4, 3, 2 and the ace
}

// The highest `n` ranks of the mask into out.
void topranks(unsigned mask, int n, int* out) {
  for (int r = 12; r >= 0 && n > 0; --r)
    if (mask & (1u << r)) {
      *out++ = r;
      --n;
    }
}

// The best five of a set of ranks (counts by rank index) without a flush.
uint32_t plainscore(const int* cnt) {
  unsigned any = 0;
  int quad = -1, trips[2] = {-1, -1}, pairs[3] = {-1, -1, -1};
  int nt = 0, np = 0;
  for (int r = 12; r >= 0; --r) {
    if (cnt[r] > 0) any |= 1u << r;
    if (cnt[r] >= 4 && quad < 0) quad = r;
    else if (cnt[r] == 3 && nt < 2) trips[nt++] = r;
    else if (cnt[r] == 2 && np < 3) pairs[np++] = r;
  }
  int k[5] = {};
  if (quad >= 0) {
    topranks(any & ~(1u << quad), 1, k);
    return score(8, {quad, k[0]});
  }
  if (nt > 0 && (nt > 1 || np > 0)) return score(7, {trips[0], std::max(trips[1], pairs[0])});
  if (const int hi = topstraight(any); hi >= 0) return score(5, {hi});
  if (nt > 0) {
    topranks(any & ~(1u << trips[0]), 2, k);
    return score(4, {trips[0], k[0], k[1]});
  }
  if (np >= 2) {
    topranks(any & ~(1u << pairs[0]) & ~(1u << pairs[1]), 1, k);
    return score(3, {pairs[0], pairs[1], k[0]});
  }
  if (np == 1) {
    topranks(any & ~(1u << pairs[0]), 3, k);
    return score(2, {pairs[0], k[0], k[1], k[2]});
  }
  topranks(any, 5, k);
  return score(1, {k[0], k[1], k[2], k[3], k[4]});
}

// The best five of a flush suit's ranks (five to seven bits).
uint32_t flushscore(unsigned mask) {
  if (const int hi = topstraight(mask); hi >= 0) return score(9, {hi});
  int k[5] = {};
  topranks(mask, 5, k);
  return score(6, {k[0], k[1], k[2], k[3], k[4]});
}

// Calls f(counts, cards, key) for every set of ranks with each rank at most four times and
// from `lo` to `hi` cards.
template <class F>
void eachrankset(int lo, int hi, F&& f) {
  int cnt[13] = {};
  const auto walk = [&](auto&& self, int r, int cards, uint32_t key) -> void {
    if (r == 13) {
      if (cards >= lo) f(cnt, key);
      return;
    }
    for (int c = 0; c <= 4 && cards + c <= hi; ++c) {
      cnt[r] = c;
      self(self, r + 1, cards + c, key + c * rankkey[r]);
    }
    cnt[r] = 0;
  };
  walk(walk, 0, 0, 0);
}

}  // namespace

// A set of 5 to 7 ranks: its rank sum, its rank and how often each rank occurs.
struct TRankTables::TRankSet {
  uint32_t key;
  uint16_t rank;
  std::array<uint8_t, 13> count;
  uint16_t second;  // the sum of the second numbers of its ranks, mod 2^16
};

TRankTables::TRankTables() {
  // Number the strengths of all five-card hands: 6,175 without a flush, 1,287 flushes.
  std::vector<uint32_t> scores;
  eachrankset(5, 5, [&](const int* cnt, uint32_t) { scores.push_back(plainscore(cnt)); });
  for (unsigned m = 0; m < 8192; ++m)
    if (__builtin_popcount(m) == 5) scores.push_back(flushscore(m));
  std::sort(scores.begin(), scores.end());
  scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
  if (scores.size() != handranks) throw std::logic_error("poker ranks: not 7,462 five-card strengths");
  const auto number = [&](uint32_t s) {
    return static_cast<uint16_t>(std::lower_bound(scores.begin(), scores.end(), s) - scores.begin() + 1);
  };

  for (unsigned m = 0; m < 8192; ++m)
    if (__builtin_popcount(m) >= 5) flush_[m] = number(flushscore(m));

  // The sets of seven ranks, and those of five or six, each placed by bucket and
  // displacement: a bucket's sets go to (rank sum + the bucket's displacement) mod the
  // table's size, the fullest buckets first, each at the smallest displacement where all of
  // them land on free places. The bucket of a set is the top bits of the sum of second
  // numbers of its ranks; when two sets of one bucket share a place, or a bucket fits
  // nowhere, the next seeded draw of second numbers is tried (the seed is one whose first
  // draw fits both tables).
  std::array<std::vector<TRankSet>, 2> sets;
  eachrankset(5, 7, [&](const int* cnt, uint32_t key) {
    TRankSet set{key, number(plainscore(cnt)), {}, 0};
    int n = 0;
    for (int r = 0; r < 13; ++r) {
      set.count[size_t(r)] = static_cast<uint8_t>(cnt[r]);
      n += cnt[r];
    }
    sets[n == 7].push_back(set);
  });
  std::mt19937_64 draw(2092);
  std::array<uint64_t, 13> second{};
  for (int attempt = 0;; ++attempt) {
    if (attempt > 1000) throw std::logic_error("poker ranks: no perfect hash");
    for (uint64_t& n : second) n = draw() & 0xFFFF;
    for (auto& part : sets)
      for (TRankSet& set : part) {
        uint64_t sum = 0;
        for (size_t r = 0; r < 13; ++r) sum += set.count[r] * second[r];
        set.second = static_cast<uint16_t>(sum & 0xFFFF);
      }
    if (seven_.place(sets[1]) && fewer_.place(sets[0])) break;
  }
  for (int c = 0; c < 52; ++c) cardmask_[size_t(c)] = 1ull << (16 * (c & 3) + (c >> 2));
  for (int c = 0; c < 52; ++c)
    cardkey_[size_t(c)] = rankkey[c >> 2] + (1ull << (32 + 4 * (c & 3))) + (second[size_t(c >> 2)] << 48);
}

template <int Slotbits, int Bucketbits>
bool TRankTables::THash<Slotbits, Bucketbits>::place(const std::vector<TRankSet>& sets) {
  // The sets by bucket (a counting sort), the buckets by size, largest first.
  constexpr size_t buckets = size_t{1} << Bucketbits;
  std::vector<uint32_t> start(buckets + 1, 0), order(sets.size());
  const auto bucketof = [](const TRankSet& set) -> uint32_t { return set.second >> (16 - Bucketbits); };
  for (const TRankSet& set : sets) ++start[bucketof(set) + 1u];
  for (size_t b = 0; b < buckets; ++b) start[b + 1] += start[b];
  std::vector<uint32_t> fill(start.begin(), start.end() - 1);
  for (uint32_t i = 0; i < sets.size(); ++i) order[fill[bucketof(sets[i])]++] = i;
  std::vector<uint32_t> bybucket(buckets);
  for (uint32_t b = 0; b < buckets; ++b) bybucket[b] = b;
  std::stable_sort(bybucket.begin(), bybucket.end(),
                   [&](uint32_t a, uint32_t b) { return start[a + 1] - start[a] > start[b + 1] - start[b]; });

  displacement.fill(0);
  ranks.fill(0);
  // The taken places as bits, the first word once more at the end: the 64 places from any
  // place on are two words apart, so 64 displacements are tried at once.
  constexpr uint32_t words = (slotmask + 1) / 64;
  std::vector<uint64_t> taken(words + 1, 0);
  const auto from = [&](uint32_t place) {
    const uint32_t w = place / 64, o = place % 64;
    return o ? taken[w] >> o | taken[w + 1] << (64 - o) : taken[w];
  };
  std::vector<uint32_t> slots;
  for (uint32_t b : bybucket) {
    if (start[b + 1] == start[b]) break;
    slots.clear();
    for (uint32_t i = start[b]; i < start[b + 1]; ++i) slots.push_back(sets[order[i]].key & slotmask);
    std::sort(slots.begin(), slots.end());
    if (std::adjacent_find(slots.begin(), slots.end()) != slots.end()) return false;
    uint32_t d = 0;
    for (;; d += 64) {
      if (d > slotmask) return false;
      uint64_t blocked = 0;  // bit i: displacement d + i lands a set on a taken place
      for (uint32_t s : slots) blocked |= from((s + d) & slotmask);
      if (~blocked) {
        d += uint32_t(__builtin_ctzll(~blocked));
        break;
      }
    }
    for (uint32_t i = start[b]; i < start[b + 1]; ++i) {
      const uint32_t place = (sets[order[i]].key + d) & slotmask;
      taken[place / 64] |= 1ull << (place % 64);
      if (place < 64) taken[words] = taken[0];
      ranks[place] = sets[order[i]].rank;
    }
    displacement[b] = static_cast<uint16_t>(d);
  }
  return true;
}

size_t TRankTables::bytes() const {
  return sizeof(cardkey_) + sizeof(cardmask_) + sizeof(seven_) + sizeof(fewer_) + sizeof(flush_);
}

const TRankTables& ranktables() {
  static const TRankTables tables;
  return tables;
}

int rankcategory(int rank) {
  // The last rank of each category 1..10.
  static constexpr int last[10] = {1277, 4137, 4995, 5853, 5863, 7140, 7296, 7452, 7461, 7462};
  if (rank <= 0) return 0;
  for (int c = 0; c < 10; ++c)
    if (rank <= last[c]) return c + 1;
  return 0;
}

int cardnumber(typen::TCard c) {
  // Rank codes 1..13 (7, 8, 9, jack, queen, king, 10, ace, 2, 3, 4, 5, 6) to indexes 0..12.
  static constexpr int index[14] = {-1, 5, 6, 7, 9, 10, 11, 8, 12, 0, 1, 2, 3, 4};
  if (c.rank < 1 || c.rank > 13 || c.suit < 1 || c.suit > 4) return -1;
  return index[c.rank] * 4 + (c.suit - 1);
}

namespace {

// The card numbers of a set of 5 to 7 different poker cards; false for another set.
bool cardnumbers(const typen::THand64& h, uint8_t* out) {
  if (h.anz < 5 || h.anz > 7) return false;
  uint64_t seen = 0;
  for (int i = 1; i <= h.anz; ++i) {
    const int n = cardnumber(h.k[i]);
    if (n < 0 || (seen >> n & 1)) return false;
    seen |= 1ull << n;
    out[i - 1] = static_cast<uint8_t>(n);
  }
  return true;
}

}  // namespace

int handrank(const typen::THand64& h) {
  uint8_t c[7];
  return cardnumbers(h, c) ? ranktables().rank(c, h.anz) : 0;
}

int comparehands64(const typen::THand64& a, const typen::THand64& b) {
  uint8_t ca[7], cb[7];
  if (cardnumbers(a, ca) && cardnumbers(b, cb)) {
    const TRankTables& t = ranktables();
    const int ra = t.rank(ca, a.anz), rb = t.rank(cb, b.anz);
    return ra > rb ? 1 : (ra < rb ? 2 : 0);
  }
  THandValue va, vb;
  evaluatehand(a, false, va);
  evaluatehand(b, false, vb);
  return compareevals(va, vb);
}

THandCensus handcensus(int n) {
  const TRankTables& t = ranktables();
  std::vector<uint64_t> byrank(handranks + 1, 0);
  const auto mask = [](int c) { return 1ull << (16 * (c & 3) + (c >> 2)); };
  if (n == 5) {
    for (int a = 0; a < 52; ++a)
      for (int b = a + 1; b < 52; ++b)
        for (int c = b + 1; c < 52; ++c)
          for (int d = c + 1; d < 52; ++d) {
            const uint64_t k4 = TRankTables::suitstart + t.key(a) + t.key(b) + t.key(c) + t.key(d);
            const uint64_t m4 = mask(a) | mask(b) | mask(c) | mask(d);
            for (int e = d + 1; e < 52; ++e) ++byrank[size_t(t.rankofsum(k4 + t.key(e), m4 | mask(e), 5))];
          }
  } else if (n == 7) {
    for (int a = 0; a < 52; ++a) {
      const uint64_t k1 = TRankTables::suitstart + t.key(a), m1 = mask(a);
      for (int b = a + 1; b < 52; ++b) {
        const uint64_t k2 = k1 + t.key(b), m2 = m1 | mask(b);
        for (int c = b + 1; c < 52; ++c) {
          const uint64_t k3 = k2 + t.key(c), m3 = m2 | mask(c);
          for (int d = c + 1; d < 52; ++d) {
            const uint64_t k4 = k3 + t.key(d), m4 = m3 | mask(d);
            for (int e = d + 1; e < 52; ++e) {
              const uint64_t k5 = k4 + t.key(e), m5 = m4 | mask(e);
              for (int f = e + 1; f < 52; ++f) {
                const uint64_t k6 = k5 + t.key(f), m6 = m5 | mask(f);
                for (int g = f + 1; g < 52; ++g) ++byrank[size_t(t.rankofsum(k6 + t.key(g), m6 | mask(g)))];
              }
            }
          }
        }
      }
    }
  }
  THandCensus out;
  for (int r = 0; r <= handranks; ++r) {
    out.category[size_t(rankcategory(r))] += byrank[size_t(r)];
    out.distinct += r > 0 && byrank[size_t(r)] > 0;
  }
  return out;
}

}  // namespace pokerchips
