// Probability queries over a seat's working knowledge, and the probability weights.
#include "games/trickai/trickai_prob.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace trickai {

namespace {

bool validclass(int cls) { return cls >= 1 && cls <= trumpclass; }

// Open card slots of a seat: its cards less those known.
int openslots(const TRules& rules, const TKnowledge& k, int seat) {
  return std::max(0, rules.handcount(seat) - int(k.seat[seat].known.anz));
}

bool voidfor(const TRules& rules, const TKnowledge& k, int seat, const TQuery& q) {
  return q.kind == qkClass && validclass(q.cls) && rules.isvoid(k, seat, q.cls);
}

TQuery classquery(int cls) {
  TQuery q;
  q.kind = qkClass;
  q.cls = cls;
  return q;
}

}  // namespace

int rnd(double x) { return int(std::nearbyint(x)); }

namespace {

// The query's test past the class: above or below the reference, or any card. The
// reference's value is worked out once for a whole hand.
class ValueTest {
 public:
  ValueTest(const TRules& rules, const TQuery& q)
      : rules_(rules), q_(q), ref_(q.lower != -1 || q.upper != -1 ? value(q.ref) : 0) {}
  bool operator()(TCard c) const {
    if (q_.lower != -1) {
      const int v = value(c);
      return v > ref_ || (!q_.bypoints && v == ref_ && rules_.tieabove(c, q_.ref));
    }
    if (q_.upper != -1) return value(c) < ref_;
    return true;
  }

 private:
  int value(TCard x) const { return q_.bypoints ? rules_.points(x) : rules_.priority(x); }
  const TRules& rules_;
  const TQuery& q_;
  int ref_;
};

bool valuematches(const TRules& rules, TCard c, const TQuery& q) { return ValueTest(rules, q)(c); }

}  // namespace

bool cardmatches(const TRules& rules, TCard c, const TQuery& q) {
  if (q.kind == qkPriority) return rules.priority(c) == q.lower;
  if (q.kind == qkClass && q.cls > 0 && rules.cardclass(c) != q.cls) return false;
  return valuematches(rules, c, q);
}

int countmatches(const TRules& rules, const THand& h, const TQuery& q) {
  // A seat's known and open records are often empty: no card, no match, and no call of the
  // game's class or value tests.
  if (h.anz <= 0) return 0;
  if (q.kind == qkClass && q.cls > 0 && q.lower == -1 && q.upper == -1) return rules.countclass(h, q.cls);
  if (q.kind == qkClass && q.cls > 0 && h.anz >= 1 && h.anz <= typen::maxhand) {
    // The classes in one pass, the value test only for the cards of the class.
    int classes[typen::maxhand];
    rules.cardclasses(h, classes);
    const ValueTest matches(rules, q);
    int n = 0;
    for (int i = 1; i <= h.anz; ++i) n += classes[i - 1] == q.cls && matches(h.k[i]);
    return n;
  }
  if (q.kind != qkPriority && !(q.kind == qkClass && q.cls > 0)) {
    const ValueTest matches(rules, q);
    int n = 0;
    for (int i = 1; i <= h.anz; ++i) n += matches(h.k[i]);
    return n;
  }
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += cardmatches(rules, h.k[i], q);
  return n;
}

namespace {

// Does h hold a card the query asks about? As countmatches(...) > 0, stopping at the first.
bool anymatch(const TRules& rules, const THand& h, const TQuery& q) {
  if (h.anz <= 0) return false;
  if (q.kind == qkClass && q.cls > 0 && q.lower == -1 && q.upper == -1) return rules.holdsclass(h, q.cls);
  if (q.kind == qkClass && q.cls > 0 && h.anz <= typen::maxhand) {
    int classes[typen::maxhand];
    rules.cardclasses(h, classes);
    const ValueTest matches(rules, q);
    for (int i = 1; i <= h.anz; ++i)
      if (classes[i - 1] == q.cls && matches(h.k[i])) return true;
    return false;
  }
  for (int i = 1; i <= h.anz; ++i)
    if (cardmatches(rules, h.k[i], q)) return true;
  return false;
}

// The chance from its parts: the factor of the excluded class f, the seats that cannot hold
// the asked cards (voidat(seat)) and the matching free unseen cards n.
template <class VoidAt>
float chancefrom(const TRules& rules, const TKnowledge& k, int seat, const TQuery& q, int mode, float f,
                 const VoidAt& voidat, int n) {
  // Open slots of the seat and of the others that may hold such cards.
  const int sa = voidat(seat) ? 0 : openslots(rules, k, seat);
  int so = 0;
  for (int i = 1; i <= rules.players(); ++i)
    if (i != k.own && i != seat && !voidat(i)) so += openslots(rules, k, i);
  // All of them in the others' slots; the denominator never falls below the cards to place.
  float p = 0.0f;
  if (sa > 0) {
    float u = float(so);
    float d = float(std::max(sa + so, n));
    p = 1.0f;
    for (int i = 0; i < n; ++i) {
      p = p * u / d;
      u -= 1.0f;
      d -= 1.0f;
    }
    p = std::clamp(p, 0.0f, 1.0f);
    if (mode == qmAtLeastOne) p = 1.0f - p;
  }
  // What the seat's own record proves: only whether its known and its possible cards hold
  // such a card counts, so the tests stop at the first one (the possible cards are many).
  const bool known = anymatch(rules, k.seat[seat].known, q);
  const bool none = !known && !anymatch(rules, k.seat[seat].open, q);
  const bool guard = rules.overrides();
  if (mode == qmAtLeastOne) {
    if (known) p = 1.0f;
    if (guard && none) p = 0.0f;
  } else {
    if (guard && known) p = 0.0f;
    if (none) p = 1.0f;
  }
  // The game's own adjustment, kept within 0..1.
  const float r = rules.adjust(k, seat, q, p * f);
  return std::clamp(r, 0.0f, 1.0f);
}

// The facts' seats are 1..4, as the knowledge's.
bool validseats(const TRules& rules, int seat) {
  const int players = rules.players();
  return players >= 1 && players <= 4 && seat >= 1 && seat <= players;
}

auto voidsof(const TClassFacts& facts) {
  return [&facts](int i) { return facts.voids[size_t(i)]; };
}

}  // namespace

float probquery(const TRules& rules, const TKnowledge& k, int seat, const TQuery& q, int mode) {
  // The chance that the seat holds none of the excluded class.
  float f = 1.0f;
  if (q.excluded > 0) {
    TQuery x = q;
    x.kind = qkClass;
    x.cls = q.excluded;
    x.excluded = 0;
    if (q.kind == qkPriority) x.lower = x.upper = -1;
    f = probquery(rules, k, seat, x, qmNone);
  }
  const auto voidat = [&](int i) { return voidfor(rules, k, i, q); };
  return chancefrom(rules, k, seat, q, mode, f, voidat, countmatches(rules, k.freeunseen, q));
}

TClassFacts classfacts(const TRules& rules, const TKnowledge& k, int cls) {
  TClassFacts facts;
  facts.cls = cls;
  const TQuery q = classquery(cls);
  const int players = std::min(rules.players(), 4);
  for (int i = 1; i <= players; ++i) facts.voids[size_t(i)] = voidfor(rules, k, i, q);
  facts.free = countmatches(rules, k.freeunseen, q);
  return facts;
}

float probatleastone(const TRules& rules, const TKnowledge& k, int seat, const TClassFacts& w) {
  if (!validseats(rules, seat)) return probatleastone(rules, k, seat, w.cls);
  return chancefrom(rules, k, seat, classquery(w.cls), qmAtLeastOne, 1.0f, voidsof(w), w.free);
}

float probvoidbuthas(const TRules& rules, const TKnowledge& k, int seat, const TClassFacts& v, const TClassFacts& w) {
  if (!validseats(rules, seat) || v.cls <= 0) return probvoidbuthas(rules, k, seat, v.cls, w.cls);
  // As probquery with the excluded class v: its chance of none first, then w's.
  TQuery x = classquery(v.cls);
  x.excluded = 0;
  const float f = chancefrom(rules, k, seat, x, qmNone, 1.0f, voidsof(v), v.free);
  TQuery q = classquery(w.cls);
  q.excluded = v.cls;
  return chancefrom(rules, k, seat, q, qmAtLeastOne, f, voidsof(w), w.free);
}

float probnone(const TRules& rules, const TKnowledge& k, int seat, int cls) {
  return probquery(rules, k, seat, classquery(cls), qmNone);
}

float probatleastone(const TRules& rules, const TKnowledge& k, int seat, int cls) {
  return probquery(rules, k, seat, classquery(cls), qmAtLeastOne);
}

float probvoidbuthas(const TRules& rules, const TKnowledge& k, int seat, int v, int w) {
  TQuery q = classquery(w);
  q.excluded = v;
  return probquery(rules, k, seat, q, qmAtLeastOne);
}

float probhigher(const TRules& rules, const TKnowledge& k, int seat, TCard c) {
  TQuery q = classquery(rules.cardclass(c));
  q.lower = rules.priority(c);
  q.ref = c;
  return probquery(rules, k, seat, q, qmAtLeastOne);
}

float problower(const TRules& rules, const TKnowledge& k, int seat, TCard c) {
  TQuery q = classquery(rules.cardclass(c));
  q.upper = rules.priority(c);
  q.ref = c;
  return probquery(rules, k, seat, q, qmAtLeastOne);
}

namespace {

TQuery pointsquery(const TRules& rules, int v, TCard c, bool more) {
  TQuery q = classquery(v);
  if (v == 0) q.kind = qkAny;
  (more ? q.lower : q.upper) = rules.points(c);
  q.bypoints = 1;
  q.ref = c;
  return q;
}

}  // namespace

float probmorepoints(const TRules& rules, const TKnowledge& k, int seat, int v, TCard c) {
  return probquery(rules, k, seat, pointsquery(rules, v, c, true), qmAtLeastOne);
}

float probfewerpoints(const TRules& rules, const TKnowledge& k, int seat, int v, TCard c) {
  return probquery(rules, k, seat, pointsquery(rules, v, c, false), qmAtLeastOne);
}

float probmorepointsin(const TRules& rules, const TKnowledge& k, int seat, TCard c, int v) {
  const int cls = rules.cardclass(c);
  return probmorepoints(rules, k, seat, v == cls ? cls : 0, c);
}

float probfewerpointsin(const TRules& rules, const TKnowledge& k, int seat, TCard c, int v) {
  const int cls = rules.cardclass(c);
  return probfewerpoints(rules, k, seat, v == cls ? cls : 0, c);
}

int probweight(float x) {
  struct Row {
    float above;
    int weight;
  };
  static constexpr Row table[] = {
      {0.975f, 120}, {0.95f, 100}, {0.925f, 90}, {0.9f, 80},   {0.875f, 72}, {0.85f, 65}, {0.825f, 58},
      {0.8f, 52},    {0.775f, 45}, {0.75f, 38},  {0.725f, 32}, {0.7f, 26},   {0.675f, 20}, {0.65f, 15},
      {0.625f, 10},  {0.6f, 5},    {0.575f, 3},  {0.55f, 2},   {0.525f, 1},
  };
  for (const Row& row : table)
    if (x > row.above) return row.weight;
  return 0;
}

}  // namespace trickai
