#include "bench/blackjackmodel.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>
#include <vector>

namespace bjmodel {

namespace {

// The strength "Normal" takes a card below these totals, by the bank's open card 2 .. 11.
constexpr int drawbelow[10] = {13, 13, 12, 12, 12, 17, 17, 17, 17, 17};

bool present(const TRules& r, int value) {
  if (r.small) return value == 2 || value == 3 || value == 4 || (value >= 7 && value <= 11);
  return value >= 1 && value <= 10;
}

// The bank takes a card: below 17 (and on its two-card ace and six by the rule) in
// Blackjack; in 17 und 4 as the computer player "Normal" does, below the total its first
// card gives.
bool bankdraws(const TRules& r, const THand& h) {
  const int v = points(r, h);
  if (h.cards < 2) return true;
  if (r.small) return v < 21 && v < drawbelow[std::clamp(cardpoints(r, h.first), 2, 11) - 2];
  return v < 17 || (r.soft17 && h.cards == 2 && h.aces == 1 && h.sum == 7);
}

// The cards left (at most 48 of a value, six bits each, ten values at most) and the open card.
uint64_t dealerkey(const TRules& r, const TShoe& left, int up) {
  uint64_t key = uint64_t(up);
  for (int i = 1; i <= 11; ++i)
    if (present(r, i)) key = key * 64 + uint64_t(left[size_t(i)]);
  return key;
}

void dealerplay(const TRules& r, const THand& h, TShoe& left, double chance, TDealer& out) {
  const int v = points(r, h);
  if (v > 21) {
    out[23] += chance;
    return;
  }
  if (!bankdraws(r, h)) {
    out[size_t(natural(r, h) ? 22 : v)] += chance;
    return;
  }
  const int n = cardcount(left);
  for (int i = 1; i <= 11; ++i) {
    if (left[size_t(i)] == 0) continue;
    const double p = chance * left[size_t(i)] / n;
    --left[size_t(i)];
    THand next = h;
    next.add(i);
    dealerplay(r, next, left, p, out);
    ++left[size_t(i)];
  }
}

std::unordered_map<uint64_t, TDealer>& dealermemo(const TRules& r) {
  // One memory per rule set the bench asks about (the rules differ by these flags only).
  static std::unordered_map<int, std::unordered_map<uint64_t, TDealer>> memo;
  return memo[r.small * 1 + r.soft17 * 2 + r.packs * 4];
}

}  // namespace

TShoe fullshoe(const TRules& r) {
  TShoe s{};
  for (int i = 1; i <= 11; ++i)
    if (present(r, i)) s[size_t(i)] = 4 * r.packs * (!r.small && i == 10 ? 4 : 1);
  return s;
}

int cardcount(const TShoe& s) {
  int n = 0;
  for (int c : s) n += c;
  return n;
}

int points(const TRules& r, const THand& h) {
  if (r.small) return h.cards == 2 && h.aces == 2 ? 21 : h.sum;
  return h.aces > 0 && h.sum + 10 <= 21 ? h.sum + 10 : h.sum;
}

bool natural(const TRules& r, const THand& h) { return !r.small && h.cards == 2 && points(r, h) == 21; }

bool soft(const TRules& r, const THand& h) { return !r.small && h.aces > 0 && h.sum + 10 <= 21; }

int cardpoints(const TRules& r, int value, bool low) {
  if (r.small) return value;
  return value == 1 ? (low ? 1 : 11) : value;
}

TDealer dealer(const TRules& r, const TShoe& left, int up) {
  auto& memo = dealermemo(r);
  const uint64_t key = dealerkey(r, left, up);
  if (auto it = memo.find(key); it != memo.end()) return it->second;
  TDealer out{};
  THand h;
  h.add(up);
  TShoe rest = left;
  dealerplay(r, h, rest, 1.0, out);
  memo.emplace(key, out);
  return out;
}

double settle(const TRules& r, const THand& h, const TDealer& d, int stake) {
  const int v = points(r, h);
  if (v > 21) return -stake;
  const bool nat = natural(r, h);
  const double win = nat ? 1.5 : r.small && r.twoaces && h.cards == 2 && h.aces == 2 ? 2.0 : 1.0;
  const int player = v + (nat ? 1 : 0);
  double e = d[23] * win;
  for (int t = 0; t <= 22; ++t) {
    if (d[size_t(t)] == 0) continue;
    const int bank = t == 22 ? 22 : t;
    if (bank < player)
      e += d[size_t(t)] * win;
    else if (bank > player || r.small)
      e -= d[size_t(t)];
  }
  return e * stake;
}

TChoice strengthchoice(int strength, const TSituation& s) {
  const TRules& r = *s.rules;
  const int v = points(r, s.hand);
  const int d = cardpoints(r, s.up);
  TChoice c;
  double rest = 1;
  if (s.candouble) {
    const bool wants = v == 11 || (v == 10 && d <= 9) || (v == 9 && d <= 6);
    c.dbl = strength == 1 ? 0.5 : wants ? 1 : 0;
    rest -= c.dbl;
  }
  double hit = 0;
  if (v < 21) {
    if (strength == 1) {
      hit = v < 16 ? 0.5 : 0;
    } else if (strength == 2) {
      hit = v < drawbelow[std::clamp(d, 2, 11) - 2] ? 1 : 0;
    } else {
      // The pro's estimate: the share of the unseen cards that would bust the hand.
      const int need = 22 - v;
      int remaining = 0, busting = 0;
      for (int i = 1; i <= 11; ++i) {
        const int n = (*s.unseen)[size_t(i)];
        remaining += n;
        if (cardpoints(r, i, true) >= need) busting += n;
      }
      const double p = remaining > 0 ? double(busting) / remaining : 1.0;
      hit = p < 0.6 ? 1 : 0;
    }
  }
  c.hit = rest * hit;
  c.stand = rest - c.hit;
  return c;
}

namespace {

// The basic strategy's values for one open card: the best of standing and taking a card on
// hands of three cards or more, by their sum and aces.
struct TLater {
  const TRules& r;
  const TDealer& d;
  const std::array<double, 12>& p;
  std::unordered_map<int, std::pair<double, bool>> memo;  // value, take a card

  std::pair<double, bool> best(const THand& h) {
    if (points(r, h) > 21) return {-1.0, false};
    const int key = h.sum * 8 + std::min(h.aces, 1) * 2 + (h.cards >= 3);
    if (auto it = memo.find(key); it != memo.end()) return it->second;
    const double stand = settle(r, h, d, 1);
    const double take = hit(h);
    const std::pair<double, bool> out = take > stand ? std::pair{take, true} : std::pair{stand, false};
    memo.emplace(key, out);
    return out;
  }
  double hit(const THand& h) {
    double e = 0;
    for (int i = 1; i <= 11; ++i) {
      if (p[size_t(i)] == 0) continue;
      THand next = h;
      next.add(i);
      next.cards = std::max(next.cards, 3);
      e += p[size_t(i)] * best(next).first;
    }
    return e;
  }
  double doubled(const THand& h) {
    double e = 0;
    for (int i = 1; i <= 11; ++i) {
      if (p[size_t(i)] == 0) continue;
      THand next = h;
      next.add(i);
      e += p[size_t(i)] * settle(r, next, d, 2);
    }
    return e;
  }
};

}  // namespace

TStrategy basicstrategy(const TRules& r) {
  TStrategy t;
  for (auto& side : {&t.first, &t.later})
    for (auto& row : *side)
      for (auto& rowsoft : row) rowsoft.fill('-');
  const TShoe full = fullshoe(r);
  for (int up = 1; up <= 11; ++up) {
    if (!present(r, up)) continue;
    TShoe left = full;
    --left[size_t(up)];
    const TDealer d = dealer(r, left, up);
    std::array<double, 12> p{};
    const int n = cardcount(left);
    for (int i = 1; i <= 11; ++i) p[size_t(i)] = double(left[size_t(i)]) / n;
    TLater later{r, d, p, {}};
    for (int s = 0; s <= 1; ++s) {
      if (s == 1 && r.small) continue;
      for (int total = 2; total <= 21; ++total) {
        THand h;
        h.sum = s ? total - 10 : total;
        h.aces = s;
        h.cards = 3;
        if (h.sum < 2 || (s && h.sum < 2)) continue;
        t.later[size_t(s)][size_t(total)][size_t(up)] = later.best(h).second ? 'H' : 'S';
        h.cards = 2;
        const double stand = settle(r, h, d, 1), take = later.hit(h);
        const bool dbl = r.doubling && !r.small;
        const double two = dbl ? later.doubled(h) : -9;
        t.first[size_t(s)][size_t(total)][size_t(up)] = two > std::max(stand, take) ? 'D' : take > stand ? 'H' : 'S';
      }
    }
  }
  return t;
}

TChoice strategychoice(const TStrategy& t, const TSituation& s) {
  const TRules& r = *s.rules;
  const int v = points(r, s.hand);
  TChoice c;
  if (v >= 21) {
    c.stand = 1;
    return c;
  }
  const auto& table = s.hand.cards == 2 ? t.first : t.later;
  char a = table[soft(r, s.hand)][size_t(v)][size_t(s.up)];
  if (a == 'D' && !s.candouble) a = 'H';
  (a == 'D' ? c.dbl : a == 'H' ? c.hit : c.stand) = 1;
  return c;
}

namespace {

double handvalue(const TRules& r, const TPolicy& policy, const THand& h, TShoe& left, int up) {
  if (points(r, h) > 21) return -1;
  TSituation s{&r, h, up, &left, r.doubling && !r.small && h.cards == 2};
  const TChoice c = policy(s);
  double e = 0;
  if (c.stand > 0) e += c.stand * settle(r, h, dealer(r, left, up), 1);
  if (c.hit > 0 || c.dbl > 0) {
    const int n = cardcount(left);
    for (int i = 1; i <= 11; ++i) {
      if (left[size_t(i)] == 0) continue;
      const double p = double(left[size_t(i)]) / n;
      --left[size_t(i)];
      THand next = h;
      next.add(i);
      if (c.hit > 0) e += c.hit * p * handvalue(r, policy, next, left, up);
      if (c.dbl > 0) e += c.dbl * p * (points(r, next) > 21 ? -2.0 : settle(r, next, dealer(r, left, up), 2));
      ++left[size_t(i)];
    }
  }
  return e;
}

}  // namespace

double exactvalue(const TRules& r, const TPolicy& policy) {
  // The deal: the seat's first card, the bank's open card, the seat's second card; the
  // bank's hidden card stays among the cards left.
  TShoe left = fullshoe(r);
  double e = 0;
  const auto draw = [&](int i) {
    const double p = double(left[size_t(i)]) / cardcount(left);
    --left[size_t(i)];
    return p;
  };
  for (int a = 1; a <= 11; ++a) {
    if (left[size_t(a)] == 0) continue;
    const double pa = draw(a);
    for (int up = 1; up <= 11; ++up) {
      if (left[size_t(up)] == 0) continue;
      const double pu = draw(up);
      for (int b = 1; b <= 11; ++b) {
        if (left[size_t(b)] == 0) continue;
        const double pb = draw(b);
        THand h;
        h.add(a);
        h.add(b);
        e += pa * pu * pb * handvalue(r, policy, h, left, up);
        ++left[size_t(b)];
      }
      ++left[size_t(up)];
    }
    ++left[size_t(a)];
  }
  return e;
}

namespace {

struct TRandom {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
  int below(int n) { return int((next() >> 33) % uint64_t(n)); }
};

// The shoe as the program keeps it: dealt from the top, the used cards put under it, filled
// and shuffled anew once 39 cards went back (or when it runs empty); the cards the seats
// have not seen since it was filled (a card seen once stays seen when it comes round again).
struct TSimShoe {
  const TRules& r;
  std::deque<int> cards;     // card ids, the top first
  std::vector<int> value;    // by id
  std::vector<char> seen;    // by id
  int returned = 0;
  TShoe unseen{};

  void fill(TRandom& rng) {
    const TShoe full = fullshoe(r);
    value.clear();
    for (int i = 1; i <= 11; ++i) value.insert(value.end(), size_t(full[size_t(i)]), i);
    std::vector<int> order(value.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = int(k);
    for (size_t k = order.size(); k > 1; --k) std::swap(order[k - 1], order[size_t(rng.below(int(k)))]);
    cards.assign(order.begin(), order.end());
    seen.assign(value.size(), 0);
    unseen = full;
    returned = 0;
  }
  int draw(TRandom& rng) {
    if (cards.empty()) fill(rng);
    const int id = cards.front();
    cards.pop_front();
    return id;
  }
  void see(int id) {
    if (seen[size_t(id)]) return;
    seen[size_t(id)] = 1;
    --unseen[size_t(value[size_t(id)])];
  }
  void putback(const std::vector<int>& ids) {
    cards.insert(cards.end(), ids.begin(), ids.end());
    returned += int(ids.size());
  }
};

// One hand; its win per unit bet.
double playhand(const TRules& r, const TPolicy& policy, TSimShoe& shoe, TRandom& rng) {
  THand h, bank;
  std::vector<int> used;
  const auto take = [&](THand& hand, bool open) {
    const int id = shoe.draw(rng);
    hand.add(shoe.value[size_t(id)]);
    used.push_back(id);
    if (open) shoe.see(id);
    return id;
  };
  take(h, true);
  const int up = shoe.value[size_t(take(bank, true))];
  take(h, true);
  const int hole = take(bank, false);
  int stake = 1;
  while (points(r, h) <= 21) {
    // The own hand is among the cards seen.
    const TSituation s{&r, h, up, &shoe.unseen, r.doubling && !r.small && h.cards == 2};
    const TChoice c = policy(s);
    const double x = rng.unit();
    if (x >= c.dbl + c.hit) break;
    take(h, true);
    if (x < c.dbl) {
      stake = 2;
      break;
    }
  }
  double win = -stake;  // a bust: the bank neither draws nor shows its card
  if (points(r, h) <= 21) {
    shoe.see(hole);
    while (bankdraws(r, bank)) take(bank, true);
    TDealer d{};
    const int v = points(r, bank);
    d[size_t(v > 21 ? 23 : natural(r, bank) ? 22 : v)] = 1;
    win = settle(r, h, d, stake);
  }
  shoe.putback(used);
  return win;
}

}  // namespace

TEstimate simulate(const TRules& r, const TPolicy& policy, int64_t hands, uint64_t seed, bool continued) {
  TRandom rng{seed};
  TSimShoe shoe{r, {}, {}, {}, 0, {}};
  shoe.fill(rng);
  long double sum = 0, squares = 0;
  for (int64_t n = 0; n < hands; ++n) {
    if (!continued || shoe.returned >= 39) shoe.fill(rng);
    const double w = playhand(r, policy, shoe, rng);
    sum += w;
    squares += w * w;
  }
  TEstimate e;
  e.hands = hands;
  e.mean = double(sum / hands);
  const double variance = double(squares / hands) - e.mean * e.mean;
  e.half = 1.96 * std::sqrt(std::max(variance, 0.0) / double(hands));
  return e;
}

}  // namespace bjmodel
