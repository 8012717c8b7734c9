// The Doppelkopf computer player's rating of a hand, once per deal: the hand rating and the
// highest announcement in the normal game, the solo it wants to play with the announcements
// it risks as its soloist, the best-rated solo, and how far it announces against another
// seat's solo of every kind.
#include <array>
#include <cmath>
#include <cstring>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/doppelkopf/doppelkopfki.h"

namespace doppelkopfki {

namespace {

using doppelkopf::table::block;
using doppelkopf::table::gs;
using doppelkopf::table::seats;
using trickai::rnd;
using trickai::trumpclass;

// The thresholds of a pass: side w, trump D, total E, and three raised levels.
struct TLevels {
  int w = 0, D = 0, E = 0;
  int wl[4] = {}, Dl[4] = {}, El[4] = {};
};

// The lead-win chances of the hand's aces by solo kind while a hand is rated: both passes ask
// them over the same knowledge (the chance asks nothing of the pass, and the kind sets the
// trumps and the card order). Kept by the exact card, tag included.
struct TAceChance {
  int kind = 0;
  uint32_t card = 0;
  float chance = 0;
};
struct TAceChances {
  bool on = false;
  int count = 0;
  std::array<TAceChance, 48> rows{};
};

// The running evaluation.
struct TRunning {
  int seat = 0;
  bool forehand = false;  // F of the running pass
  TLevels t;
  TAceChances aces;
  std::array<int, 9> trumpbases{};  // cachedtrumpbase's answers by solo kind (-1 not yet)
  // The rated hand's classes by solo kind (kinds 1..8), found in the first pass.
  std::array<std::array<int, typen::maxhand>, 9> kindclasses{};
  std::array<bool, 9> haveclasses{};
};

TRunning run;

uint32_t cardbits(TCard c) {
  uint32_t bits = 0;
  std::memcpy(&bits, &c, sizeof bits);
  return bits;
}

float aceleadwins(TCard c) {
  TAceChances& a = run.aces;
  if (!a.on) return game().probleadwins(c);
  const int kind = block().solokind;
  const uint32_t bits = cardbits(c);
  for (int i = 0; i < a.count; ++i)
    if (a.rows[size_t(i)].kind == kind && a.rows[size_t(i)].card == bits) return a.rows[size_t(i)].chance;
  const float p = game().probleadwins(c);
  if (a.count < int(a.rows.size())) a.rows[size_t(a.count++)] = {kind, bits, p};
  return p;
}

bool localhuman() { return central::cg().seat[1].kind == 0; }

// Noise only for a seat below strength 3 that is not the human's partner by the queens.
bool noisy() { return strengthfor(1) <= 2 && !humanspartner(run.seat); }

int noise(int wide1, int wide2) {
  const int st = strength();
  if (st == 1) return gtool::gamerandom().below(wide1) - wide1 / 2;
  if (st == 2) return gtool::gamerandom().below(wide2) - wide2 / 2;
  return 0;
}

int clamp100(int v) { return v < 0 ? 0 : v > 100 ? 100 : v; }

// The lowering of w, D, E for a seat g games away from its compulsory solo.
int pflichtstep(int g) {
  if (g <= 0 || g >= 25) return -1;
  if (g == 1) return 15;
  if (g == 2) return 11;
  if (g == 3) return 9;
  if (g <= 5) return 7;
  if (g <= 8) return 5;
  if (g <= 12) return 4;
  if (g <= 16) return 3;
  if (g <= 20) return 2;
  return 1;
}

TLevels thresholds(int seat, bool forehand) {
  TLevels t;
  t.w = 42;
  t.D = 72;
  t.E = 145;
  if (!forehand) {
    t.w += 17;
    t.D += 7;
    t.E += 9;
  }
  const int st = strength();
  if (st >= 2) {
    t.w += 4;
    t.D += 4;
    t.E += 2;
  }
  const central::TDoppelkopfBlock& b = block();
  if (b.options.pflichtsolo && !b.specials[seat].playedsolo) {
    const int N = doppelkopf::pflichtgames();
    int g = -1;
    for (int k = 0; k <= N && g < 0; ++k)
      if (doppelkopf::forcedsoloseat(k) == seat) g = k;
    if (N <= 32 && feature(31)) {
      t.w -= 1;
      t.D -= 1;
      t.E -= 1;
      if (g >= 8) {
        t.w -= 3;
        t.D -= 3;
        t.E -= 4;
      } else if (g >= 5) {
        t.w -= 1;
        t.D -= 1;
        t.E -= 1;
      }
    }
    if (feature(6)) {
      const double f = 1.2 * pflichtstep(g);
      t.w -= rnd(f);
      t.D -= rnd(0.7 * f);
      t.E -= rnd(0.7 * f);
    }
  }
  const int w1 = st <= 2 ? t.w + 2 : t.w, D1 = st <= 2 ? t.D + 2 : t.D, E1 = st <= 2 ? t.E + 4 : t.E;
  const int dw[4] = {0, 15, 27, 35}, dD[4] = {0, 4, 10, 16}, dE[4] = {0, 8, 18, 26};
  for (int l = 1; l <= 3; ++l) {
    t.wl[l] = w1 + dw[l];
    t.Dl[l] = D1 + dD[l];
    t.El[l] = E1 + dE[l];
  }
  return t;
}

bool kindallowed(int kind) {
  const doppelkopf::TRuleOptions& o = block().options;
  switch (kind) {
    case doppelkopf::kBubensolo: return o.bubensolo != 0;
    case doppelkopf::kDamensolo: return o.damensolo != 0;
    case doppelkopf::kBubenDamensolo: return o.bubendamensolo != 0;
    case doppelkopf::kFleischlos: return o.fleischlos != 0 && !block().schweine;
    default: return kind >= 1 && kind <= 4 && o.farbsolo != 0;
  }
}

void setkind(int kind) {
  block().solokind = kind;
  doppelkopf::settrumps();
}

bool forehandseat(int seat) { return doppelkopf::seatafter(gs().dealer, 1) == seat; }

// The trump part of trumpvalue before its noise: each trump of the hand by the trumps of the
// deck above it. The deck holds two copies of every trump, so the deck's trump set is read
// once and every count doubled.
int trumpbase(const THand& hand) {
  const central::TDoppelkopfBlock& b = block();
  int above[typen::maxhand];
  int m = 0;
  for (int i = 1; i <= b.trumps.anz; ++i) {
    const TCard t = b.trumps.k[i];
    if (b.options.withoutnines && t.rank == typen::r9) continue;
    above[m++] = game().priority(t);
  }
  const int n = 2 * m;
  double sum = 0;
  int classes[typen::maxhand];
  doppelkopf::suitclasses(hand, classes);
  if (n > 1)
    for (int i = 1; i <= hand.anz; ++i) {
      const TCard x = hand.k[i];
      if (classes[i - 1] != trumpclass) continue;
      const int p = game().priority(x);
      int e = 0;
      for (int j = 0; j < m; ++j) e += above[j] > p;
      e *= 2;
      sum += (2.0 - double(e) / (n - 1)) / (1.5 * n);
    }
  return rnd(100 * sum);
}

// trumpvalue from its base: the rule's cut, then the noise.
int trumpfinish(int v) {
  if (feature(18)) v -= 3;
  v = clamp100(v);
  if (noisy()) v = clamp100(v + noise(14, 10));
  return v;
}

// The base of the running rating's hand by solo kind: both passes rate the same hand under
// the same kinds (the noise is drawn anew each time).
int cachedtrumpbase(const THand& hand, int kind) {
  if (kind < 0 || kind >= int(run.trumpbases.size())) return trumpbase(hand);
  int& base = run.trumpbases[size_t(kind)];
  if (base < 0) base = trumpbase(hand);
  return base;
}

// The side part of the hand rating from the hand's classes under the solo kind (the kind's
// trumps are set when the forehand's part asks the aces' lead-win chances).
int sidevaluefrom(const THand& hand, const int* classes, int kind, bool forehand) {
  const bool fleischlos = kind == doppelkopf::kFleischlos;
  double total = 0;
  int suits = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (kind >= 1 && kind <= 4 && suit == kind) continue;
    ++suits;
    int r = 0, A = 0, Z = 0;
    double q = 0;
    for (int i = 1; i <= hand.anz; ++i) {
      const TCard c = hand.k[i];
      if (classes[i - 1] != suit) continue;
      ++r;
      if (c.rank == typen::rAce) {
        ++A;
        // Only the forehand's part reads the aces' lead-win chances (a question that draws
        // nothing at random), so the others' rating does not ask them.
        if (forehand) {
          const float p = aceleadwins(c);
          q += p > 0.85f ? 5 : p > 0.78f ? 4 : p > 0.72f ? 3 : 0;
        }
      }
      if (c.rank == typen::r10) ++Z;
    }
    double x;
    if (r == 0)
      x = fleischlos ? (forehand ? 0.4 : 0.2) : 1.0;
    else if (forehand)
      x = q >= 9 ? 1.0 : q >= 8 ? 0.9 : q >= 5 ? 0.85 : q >= 4 ? 0.78 : q >= 3 ? 0.64
          : A + Z == r ? 0.3 - r / 10.0 : A >= 1 ? 0.3 : 0;
    else
      x = r <= 3 && A >= 2 ? 1.0 : A + Z >= 2 && r >= 3 ? 0.5 : A + Z == r ? 0 : 0.2;
    total += x;
  }
  int v = suits > 0 ? rnd(100 * total / suits) : 0;
  v = clamp100(v);
  if (noisy()) v = clamp100(v + noise(14, 10));
  return v;
}

// The limits of one pass: pass 0 the own solos, pass 1 the defence.
void solopass(int pass, const THand& stackhand, doppelkopf::TReservation& r) {
  const doppelkopf::TRuleOptions& o = block().options;
  bool F = forehandseat(run.seat);
  if (pass == 0 && o.sololead == 1) F = true;
  if (pass == 0 && o.sololead == 3) F = false;
  if (pass == 1 && (o.sololead == 1 || o.sololead == 3)) F = false;
  run.forehand = F;
  run.t = thresholds(run.seat, F);
  const TLevels& t = run.t;
  int u = 0, best = 0;
  if (pass == 0) {
    r.plannedsolo = 0;
    r.bestsolo = 0;
    r.sololimit = {};
  } else {
    r.kontralimit = {};
  }
  const THand H = stackhand;
  static constexpr int order[] = {5, 6, 8, 1, 2, 3, 4, 7};
  for (const int k : order) {
    if (!kindallowed(k)) continue;
    // The kind's trumps and card order, set where a question needs them: the first pass
    // finds the hand's classes and trump part under every kind, and the second pass asks the
    // trumps again only for the forehand's aces.
    bool kindset = false;
    const auto need = [&] {
      if (!kindset) setkind(k);
      kindset = true;
    };
    const int* classes = run.kindclasses[size_t(k)].data();
    if (!run.haveclasses[size_t(k)]) {
      need();
      doppelkopf::suitclasses(H, run.kindclasses[size_t(k)].data());
      run.haveclasses[size_t(k)] = true;
    }
    if (F) need();
    const auto sidepart = [&] { return sidevaluefrom(H, classes, k, F); };
    if (k == doppelkopf::kFleischlos) {
      const int s = sidepart();
      if (pass == 1) {
        r.kontralimit[k] = uint8_t(s >= 60 ? 3 : s >= 50 ? 2 : s >= 40 ? 1 : 0);
        continue;
      }
      if (((F && s >= (t.w + t.D + 4) / 2.0) || s >= t.D - 3) && u < 158) {
        r.plannedsolo = k;
        r.sololimit[k] = uint8_t(F ? (s >= 100 ? 4 : s >= 90 ? 3 : s >= 80 ? 2 : s >= 70 ? 1 : 0)
                                   : (s >= 95 ? 2 : s >= 85 ? 1 : 0));
      }
      const int fav = rnd(1.5 * s);
      if (fav > best) {
        best = fav;
        r.bestsolo = k;
      }
      continue;
    }
    if (run.trumpbases[size_t(k)] < 0) need();
    const int tv = trumpfinish(cachedtrumpbase(H, k));
    const int s = sidepart();
    const int J = tv + s;
    if (pass == 1) {
      auto meets = [&](double f) {
        return J >= rnd(f * t.E) && s >= rnd(f * t.w) && tv >= rnd(f * t.D);
      };
      r.kontralimit[k] = uint8_t(meets(1.1) ? 4 : meets(1.0) ? 3 : meets(0.85) ? 2 : meets(0.65) ? 1 : 0);
      continue;
    }
    const bool suitsolo = k >= 1 && k <= 4;
    const int side = suitsolo ? t.w : t.w + solosidebonus();
    if (tv >= t.D && s >= side && J > u && J > t.E) {
      r.plannedsolo = k;
      u = J;
      int level = 0;
      for (int l = 1; l <= 3; ++l)
        if (tv >= t.Dl[l] && s >= t.wl[l] && J > t.El[l]) level = l;
      r.sololimit[k] = uint8_t(level);
    }
    const int fav = suitsolo ? rnd(1.1 * tv) + s : J;
    if (fav > best) {
      best = fav;
      r.bestsolo = k;
    }
  }
  if (pass == 0 && r.plannedsolo > 0) r.announcelimit = 0;
}

}  // namespace

doppelkopf::TReservation& reservation(int seat) {
  sys::checkrange(seat, 1, seats, "seat of doppelkopfki.reservation");
  return block().specials[seat].plan;
}

int solosidebonus() { return feature(12) ? 8 : 0; }

bool humanspartner(int seat) {
  if (!localhuman() || seat == 1) return false;
  const TCard queen = skat_1::makecard(typen::rQueen, typen::sClubs);
  return doppelkopf::table::countheld(seat, queen) == doppelkopf::table::countheld(1, queen);
}

int trumpvalue(const THand& hand) { return trumpfinish(trumpbase(hand)); }

int sidevalue(const THand& hand, bool forehand) {
  // The hand's classes once: the kind, and with it the trumps, stays for the whole rating.
  int classes[typen::maxhand];
  doppelkopf::suitclasses(hand, classes);
  return sidevaluefrom(hand, classes, block().solokind, forehand);
}

int handrating(int T, int S, int& K) {
  int V = T + S;
  // First weakness stage.
  K = (T < 15) + (T < 13) + (T < 11) + (T < 9) + (T < 7) + (S < 12) + (S < 10) + (S < 8) + (S < 6);
  static constexpr double m1[] = {1.0, 0.92, 0.84, 0.76, 0.68, 0.6, 0.5};
  V = rnd(V * (K >= 7 ? 0.4 : m1[K]));
  // Second weakness stage: a rating that was 27 or more stays at 26 or more.
  if (V >= 27) {
    K = (T < 19) + (T < 18) + (T < 17) + (S < 15) + (S < 13);
    static constexpr double m2[] = {1.0, 0.94, 0.86, 0.78, 0.72, 0.64};
    V = rnd(V * m2[K]);
    if (V < 26) V = 26;
  }
  return V;
}

void solothresholds(int seat, bool forehand, int& w, int& D, int& E) {
  const TLevels t = thresholds(seat, forehand);
  w = t.w;
  D = t.D;
  E = t.E;
}

void evaluatehand(int seat) {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  const int mover = g.akspieler;
  const int kind = b.solokind;
  // The hand is judged as the seat's, in a normal game, from the seat's own knowledge.
  g.akspieler = seat;
  run.seat = seat;
  if (kind != 0) setkind(0);
  buildknowledge(seat);
  skat::stacktohand(glu::stacks()[seat]);
  const THand H = glu::stacks()[seat].hand;
  doppelkopf::TReservation& r = reservation(seat);
  r = doppelkopf::TReservation{};
  // The trump part (the queens of clubs, the Dullen, the trumps' sum) and the side part (the
  // aces that win a lead, the void and short suits).
  int a = 0, aces = 0, voids = 0, shorts = 0, tsum = -12;
  int classes[typen::maxhand];
  doppelkopf::suitclasses(H, classes);
  for (int i = 1; i <= H.anz; ++i) {
    const TCard c = H.k[i];
    if (iskreuzdame(c)) a += 4;
    if (isdulle(c)) a += 5;
    if (c.rank == typen::rAce) {
      const float p = game().probleadwins(c);
      aces += p > 0.85f ? 5 : p > 0.75f ? 4 : 0;
    }
    if (classes[i - 1] == trumpclass)
      tsum += isdulle(c) ? 4 : c.rank == typen::rQueen ? 4 : c.rank == typen::rJack ? 3 : 2;
  }
  for (int suit = 1; suit <= 4; ++suit) {
    int n = 0;
    bool ace = false, ten = false;
    for (int i = 1; i <= H.anz; ++i) {
      const TCard c = H.k[i];
      if (classes[i - 1] != suit) continue;
      ++n;
      ace = ace || c.rank == typen::rAce;
      ten = ten || c.rank == typen::r10;
    }
    if (n == 0) voids += 5;
    if (n == 1 && ace) shorts += 1;
    if (n == 2 && ace) shorts += ten ? 2 : 1;
  }
  if (forehandseat(seat) && voids > 0) voids += 2;
  if (tsum < 0) tsum = 0;
  const int e = rnd(tsum / 2.0);
  const int T = a + e, S = voids + shorts + aces;
  // The rating with its weakness stages.
  int K = 0;
  int V = handrating(T, S, K);
  // Noise.
  if (noisy()) V += noise(4, 2);
  // The reservation: the announcement limit by the rating, and the parts it was made of.
  r.announcelimit = V >= 56 ? 5 : V >= 48 ? 4 : V >= 40 ? 3 : V >= 27 ? 2 : V >= 23 ? 1 : 0;
  r.queens = a;
  r.aces = aces;
  r.voids = voids;
  r.shorts = shorts;
  r.trumps = e;
  r.trumppart = T;
  r.sidepart = S;
  r.rating = V;
  r.weakness = K;
  r.rated = 1;
  // The solos, as soloist and against one.
  run.aces.on = true;
  run.aces.count = 0;
  run.trumpbases.fill(-1);
  run.haveclasses.fill(false);
  solopass(0, H, r);
  solopass(1, H, r);
  run.aces.on = false;
  // The running game's kind and mover back.
  setkind(kind);
  g.akspieler = mover;
}

void evaluateall() {
  for (int seat = 1; seat <= seats; ++seat) {
    doppelkopf::TSpecials& s = block().specials[seat];
    if (s.evaluated) continue;
    evaluatehand(seat);
    skat::stacktohand(glu::stacks()[seat]);
    s.evaluated = 1;
  }
}

}  // namespace doppelkopfki
