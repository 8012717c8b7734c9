// The small card selectors shared by the trick-game computer players.
#include "games/trickai/trickai_pick.h"

#include "games/trickai/trickai_prob.h"

namespace trickai {

// The surcharge comes on top of points and trump cost: with `trumpsdear` set and no surcharge, a
// trump of 2 points costs 52 and loses to a plain ace at 11.
int pickcheapest(const TRules& rules, const THand& cands, bool trumpsdear, const std::function<int(TCard)>& surcharge) {
  int pos = 1, best = 0;
  for (int i = 1; i <= cands.anz; ++i) {
    const TCard x = cands.k[i];
    int v = rules.points(x);
    if (trumpsdear && rules.cardclass(x) == trumpclass) v += 50;
    v += surcharge(x);
    // The first candidate sets the mark whatever it costs; the starting best of 0 would otherwise
    // beat any cost of 0 or more. An empty set still returns 1.
    if (i == 1 || v < best) {
      best = v;
      pos = i;
    }
  }
  return pos;
}

int pickschmier(const TRules& rules, const TKnowledge& k, const THand& cands, int players) {
  const int p = k.partnerbelief;
  if (p < 1 || p > 4) return 0;
  const bool lastflag = k.partnertablelast || k.partnerbelieflast;
  // Wraps round the table: with 4 players, seat 4 is followed by 4 % 4 + 1 = 1.
  const int afterpartner = p % players + 1;
  int pos = 0, best = 0;
  for (int i = 1; i <= cands.anz; ++i) {
    const TCard x = cands.k[i];
    const int cls = rules.cardclass(x);
    float d = probnone(rules, k, p, cls);
    for (int j = 1; j <= 4; ++j) {
      if (j == k.own || j == p) continue;
      const float pj = probnone(rules, k, j, cls);
      if (!(pj > 0.5f)) continue;
      if (!lastflag && j == afterpartner) d = 0;
      // A rival more surely void than the partner wipes the chance, a less sure one costs 0.2: d
      // 0.95 against pj 0.6 leaves 0.75, against 0.97 it ends at -0.2.
      d = (pj > d ? 0.0f : d) - 0.2f;
    }
    const int points = rules.points(x);
    // Points count for the card above 0.8 and against it from there down: a ten scores 10 + 90 =
    // 100 at 0.9, but -10 + 70 = 60 at 0.7. At 0.6 or less v is 0 and cannot beat best, so pos may
    // stay 0.
    int v = d > 0.8f ? points : -points;
    v = d <= 0.6f ? 0 : v + rnd(100.0 * d);
    if (v > best) {
      best = v;
      pos = i;
    }
  }
  return pos;
}

int pickhighest(const TRules& rules, const THand& cands) {
  int pos = 1;
  for (int i = 2; i <= cands.anz; ++i)
    if (rules.priority(cands.k[i]) > rules.priority(cands.k[pos])) pos = i;
  return pos;
}

int picklowest(const TRules& rules, const THand& cands) {
  int pos = 1;
  for (int i = 2; i <= cands.anz; ++i)
    if (rules.priority(cands.k[i]) < rules.priority(cands.k[pos])) pos = i;
  return pos;
}

int pickbyrank(const THand& cands) {
  for (int i = 1; i <= cands.anz; ++i)
    if (cands.k[i].rank == typen::rKing) return i;
  for (int i = 1; i <= cands.anz; ++i)
    if (cands.k[i].rank == typen::rQueen || cands.k[i].rank == typen::rJack) return i;
  return 1;
}

}  // namespace trickai
