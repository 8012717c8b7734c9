// Gin Rummy's deadwood: the melds of a hand chosen so that the cards left over count the
// fewest points. The hand is small (ten or eleven cards), so every choice is tried: the first
// card still open is either left over or joins a meld of cards that share its rank or its
// suit.
#include "games/romme/rommeki.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/glu.h"
#include "core/skat_1.h"
#include "games/romme/romme.h"

namespace rommeki {

namespace {

using typen::TCard;
using typen::THand;

struct Search {
  std::vector<TCard> cards;
  std::vector<bool> used;
  std::vector<int> left;        // indexes left over on the current path
  std::vector<int> bestleft;
  int best = 1 << 30;
  // The answers of ismeld by the set of indexes (a bit each) while the hand is small enough:
  // -1 not asked yet. The same sets come up on many paths.
  static constexpr size_t memocards = 12;
  std::vector<int8_t> known;

  std::vector<int> points;  // of each card
  int leftsum = 0;          // the points of the cards left over on the current path
  // One card set for every question of ismeld (canmeld reads only its first n cards).
  THand h;

  int leftpoints() const { return leftsum; }

  // The meld of these indexes (ascending) in run order, when it is one.
  bool ismeld(const int* idx, int n) {
    if (cards.size() > memocards) return asked(idx, n);
    uint32_t set = 0;
    for (int k = 0; k < n; ++k) set |= 1u << idx[k];
    if (known.empty()) known.assign(size_t(1) << cards.size(), -1);
    int8_t& k = known[set];
    if (k < 0) k = asked(idx, n) ? 1 : 0;
    return k != 0;
  }

  bool asked(const int* idx, int n) {
    // Sorted by run weight, equal weights in their order (an insertion sort: few cards).
    std::array<TCard, 17> v;
    std::array<int, 17> w;
    for (int k = 0; k < n; ++k) {
      const TCard c = cards[size_t(idx[k])];
      const int weight = romme::runweight(c);
      int at = k;
      for (; at > 0 && w[size_t(at - 1)] > weight; --at) {
        v[size_t(at)] = v[size_t(at - 1)];
        w[size_t(at)] = w[size_t(at - 1)];
      }
      v[size_t(at)] = c;
      w[size_t(at)] = weight;
    }
    for (int k = 0; k < n; ++k) h.k[k + 1] = v[size_t(k)];
    for (int k = n + 1; k <= h.anz; ++k) h.k[k] = TCard{};
    h.anz = int16_t(n);
    return romme::canmeld(h, 0, false, true);
  }

  void run(size_t from) {
    while (from < cards.size() && used[from]) ++from;
    if (leftpoints() >= best) return;
    if (from == cards.size()) {
      best = leftpoints();
      bestleft = left;
      return;
    }
    used[from] = true;
    // The cards that could share a meld with the first open card.
    // (Sixteen at most are tried.)
    std::array<int, 16> mates;
    size_t n = 0;
    for (size_t i = from + 1; i < cards.size() && n < mates.size(); ++i)
      if (!used[i] && (cards[i].rank == cards[from].rank || cards[i].suit == cards[from].suit || romme::isjoker(cards[i])))
        mates[n++] = int(i);
    for (uint32_t mask = 1; mask < (1u << n); ++mask) {
      if (__builtin_popcount(mask) < 2) continue;
      std::array<int, 17> idx;
      int count = 0;
      idx[size_t(count++)] = int(from);
      for (size_t k = 0; k < n; ++k)
        if (mask & (1u << k)) idx[size_t(count++)] = mates[k];
      if (!ismeld(idx.data(), count)) continue;
      for (int k = 1; k < count; ++k) used[size_t(idx[size_t(k)])] = true;
      run(from + 1);
      for (int k = 1; k < count; ++k) used[size_t(idx[size_t(k)])] = false;
    }
    left.push_back(int(from));
    leftsum += points[from];
    run(from + 1);
    leftsum -= points[from];
    left.pop_back();
    used[from] = false;
  }
};

}  // namespace

THand mindeadwoodof(const THand& hand) {
  Search s;
  for (int i = 1; i <= hand.anz; ++i) {
    s.cards.push_back(hand.k[i]);
    s.points.push_back(romme::cardpoints(hand.k[i]));
  }
  s.used.assign(s.cards.size(), false);
  s.run(0);
  THand out;
  std::sort(s.bestleft.begin(), s.bestleft.end());
  for (int i : s.bestleft) skat_1::handaddk(out, s.cards[size_t(i)]);
  return out;
}

THand mindeadwood(int seat, int index) {
  THand h;
  const typen::TSpieler& st = glu::stacks()[seat];
  for (int i = 1; i <= st.anz; ++i) {
    if (i == index) continue;
    TCard c = st.slot[i].card;
    c.tag = uint16_t(i);
    skat_1::handaddk(h, c);
  }
  return mindeadwoodof(h);
}

}  // namespace rommeki
