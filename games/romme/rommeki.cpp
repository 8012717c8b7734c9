// Gin Rummy's deadwood: the melds of a hand chosen so that the cards left over count the
// fewest points. The hand is small (ten or eleven cards), so every choice is tried: the first
// card still open is either left over or joins a meld of cards that share its rank or its
// suit.
#include "games/romme/rommeki.h"

#include <algorithm>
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

  int leftpoints() const {
    int sum = 0;
    for (int i : left) sum += romme::cardpoints(cards[size_t(i)]);
    return sum;
  }

  // The meld of these indexes in run order, when it is one.
  bool ismeld(const std::vector<int>& idx) const {
    std::vector<TCard> v;
    for (int i : idx) v.push_back(cards[size_t(i)]);
    std::stable_sort(v.begin(), v.end(), [](TCard a, TCard b) { return romme::runweight(a) < romme::runweight(b); });
    THand h;
    for (const TCard& c : v) skat_1::handaddk(h, c);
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
    std::vector<int> mates;
    for (size_t i = from + 1; i < cards.size(); ++i)
      if (!used[i] && (cards[i].rank == cards[from].rank || cards[i].suit == cards[from].suit || romme::isjoker(cards[i])))
        mates.push_back(int(i));
    const size_t n = std::min<size_t>(mates.size(), 16);
    for (uint32_t mask = 1; mask < (1u << n); ++mask) {
      if (__builtin_popcount(mask) < 2) continue;
      std::vector<int> idx{int(from)};
      for (size_t k = 0; k < n; ++k)
        if (mask & (1u << k)) idx.push_back(mates[k]);
      if (!ismeld(idx)) continue;
      for (size_t k = 1; k < idx.size(); ++k) used[size_t(idx[k])] = true;
      run(from + 1);
      for (size_t k = 1; k < idx.size(); ++k) used[size_t(idx[k])] = false;
    }
    left.push_back(int(from));
    run(from + 1);
    left.pop_back();
    used[from] = false;
  }
};

}  // namespace

THand mindeadwoodof(const THand& hand) {
  Search s;
  for (int i = 1; i <= hand.anz; ++i) s.cards.push_back(hand.k[i]);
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
