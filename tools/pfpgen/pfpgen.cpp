// Writes the pre-flop table "pfp.txt" of the data folder: for every pair of hole cards
// (rank index 1..13 for 2..ace of each card, suited or not) and 1..6 opponents, the chance
// times 255 that the two cards win a hand of Texas Hold'em played to the river against
// that many random hands, a tie counting as the share of the pot. The chances are
// estimated by dealing the rest of the hand many times with a generator seeded by the
// table offset, so the same build always writes the same bytes.
//
// Usage: pfpgen <output file> [deals per entry]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kEntries = 2028;

// A card 0..51: rank (c / 4) 0..12 for 2..ace, suit c % 4.
int straighttop(unsigned mask) {
  for (int t = 12; t >= 4; --t) {
    const unsigned need = 0x1Fu << (t - 4);
    if ((mask & need) == need) return t;
  }
  return (mask & 0x100Fu) == 0x100Fu ? 3 : -1;  // ace, 2, 3, 4, 5
}

// Value of the best five of seven cards: category in bits 20.., then up to five ranks.
uint32_t eval7(const int* c) {
  int count[13] = {};
  unsigned suitmask[4] = {};
  for (int i = 0; i < 7; ++i) {
    ++count[c[i] / 4];
    suitmask[c[i] % 4] |= 1u << (c[i] / 4);
  }
  auto pack = [](uint32_t cat, std::initializer_list<int> ranks) {
    uint32_t v = cat << 20;
    int shift = 16;
    for (int r : ranks) {
      v |= static_cast<uint32_t>(r) << shift;
      shift -= 4;
    }
    return v;
  };
  uint32_t flush = 0;
  for (unsigned m : suitmask) {
    if (__builtin_popcount(m) < 5) continue;
    const int sf = straighttop(m);
    if (sf >= 0) return pack(8, {sf});
    int top[5], k = 0;
    for (int r = 12; r >= 0 && k < 5; --r)
      if (m & (1u << r)) top[k++] = r;
    flush = pack(5, {top[0], top[1], top[2], top[3], top[4]});
  }
  int quad = -1, trips[2] = {-1, -1}, pairs[3] = {-1, -1, -1}, singles[7];
  int nt = 0, np = 0, ns = 0;
  for (int r = 12; r >= 0; --r) {
    if (count[r] == 4) quad = r;
    else if (count[r] == 3) trips[nt++] = r;
    else if (count[r] == 2) pairs[np++] = r;
    else if (count[r] == 1) singles[ns++] = r;
  }
  auto highest_other = [&](std::initializer_list<int> skip) {
    for (int r = 12; r >= 0; --r)
      if (count[r] > 0 && std::find(skip.begin(), skip.end(), r) == skip.end()) return r;
    return 0;
  };
  if (quad >= 0) return pack(7, {quad, highest_other({quad})});
  if (nt >= 1 && (nt >= 2 || np >= 1)) return pack(6, {trips[0], std::max(trips[1], pairs[0])});
  if (flush) return flush;
  unsigned all = suitmask[0] | suitmask[1] | suitmask[2] | suitmask[3];
  const int st = straighttop(all);
  if (st >= 0) return pack(4, {st});
  if (nt == 1) return pack(3, {trips[0], singles[0], singles[1]});
  if (np >= 2) return pack(2, {pairs[0], pairs[1], highest_other({pairs[0], pairs[1]})});
  if (np == 1) return pack(1, {pairs[0], singles[0], singles[1], singles[2]});
  return pack(0, {singles[0], singles[1], singles[2], singles[3], singles[4]});
}

// The chance that hole cards a, b win against `opponents` random hands.
double equity(int a, int b, int opponents, int deals, uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<int> rest;
  for (int c = 0; c < 52; ++c)
    if (c != a && c != b) rest.push_back(c);
  const int need = 5 + 2 * opponents;
  double won = 0;
  for (int d = 0; d < deals; ++d) {
    for (int i = 0; i < need; ++i) {
      std::uniform_int_distribution<int> pick(i, static_cast<int>(rest.size()) - 1);
      std::swap(rest[i], rest[pick(gen)]);
    }
    int hand[7] = {a, b, rest[0], rest[1], rest[2], rest[3], rest[4]};
    const uint32_t mine = eval7(hand);
    uint32_t best = 0;
    int tied = 0;
    for (int o = 0; o < opponents; ++o) {
      hand[0] = rest[5 + 2 * o];
      hand[1] = rest[6 + 2 * o];
      const uint32_t v = eval7(hand);
      if (v > best) {
        best = v;
        tied = 0;
      }
      if (v == best) ++tied;
    }
    if (mine > best) won += 1;
    else if (mine == best) won += 1.0 / (tied + 1);
  }
  return won / deals;
}

size_t offset(int i1, int i2, int s, int j) {
  return static_cast<size_t>(156 * (i1 - 1) + 12 * (i2 - 1) + 6 * s + (j - 1));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pfpgen <output file> [deals per entry]\n");
    return 2;
  }
  const int deals = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6000;

  // The entries to compute: the first card's rank not below the second's; a pair only
  // unsuited. The others are copies.
  struct Job {
    int i1, i2, s, j;
  };
  std::vector<Job> jobs;
  for (int i1 = 1; i1 <= 13; ++i1)
    for (int i2 = 1; i2 <= i1; ++i2)
      for (int s = 0; s <= (i1 == i2 ? 0 : 1); ++s)
        for (int j = 1; j <= 6; ++j) jobs.push_back({i1, i2, s, j});

  std::array<uint8_t, kEntries> table{};
  const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      for (size_t k = t; k < jobs.size(); k += threads) {
        const Job& q = jobs[k];
        const int a = (q.i1 - 1) * 4;                      // suit 0
        const int b = (q.i2 - 1) * 4 + (q.s ? 0 : 1);      // same suit, or suit 1
        const double e = equity(a, b, q.j, deals, static_cast<uint32_t>(offset(q.i1, q.i2, q.s, q.j)) + 1);
        const auto byte = static_cast<uint8_t>(std::lround(e * 255));
        table[offset(q.i1, q.i2, q.s, q.j)] = byte;
        table[offset(q.i2, q.i1, q.s, q.j)] = byte;
        if (q.i1 == q.i2) table[offset(q.i1, q.i2, 1, q.j)] = byte;  // no such hand; kept sane
      }
    });
  for (std::thread& th : pool) th.join();

  // The data folder may not exist yet in a fresh build: the generators run side by side.
  const std::filesystem::path target(argv[1]);
  std::error_code made;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), made);
  const std::string tmp = std::string(argv[1]) + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "pfpgen: cannot write %s\n", tmp.c_str());
    return 1;
  }
  const bool ok = std::fwrite(table.data(), 1, table.size(), f) == table.size();
  if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), argv[1]) != 0) {
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}
