// The poker computer player's rule deciders: before the flop from the pre-flop table, after
// it from the exact win chance when the nearest case asks for the rules. Both find a level
// 0..6 and take it as fold, check, call, a raise of 1, 2, 4 or 10 big blinds, or all-in.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/controller.h"
#include "core/gtool.h"
#include "games/poker/pokerdecide.h"
#include "games/poker/pokerflow.h"

namespace pokerki {

namespace {

using central::cg;
using poker::block;
using poker::seat;

double draw() { return gtool::gamerandom().real(); }
int below(int n) { return gtool::gamerandom().below(n); }
// Moves made this street as a percentage of the seats, so 3 moves at 6 seats give 50; the lower
// bound of 1 avoids a division by zero.
double position() { return roundeven(block().streetstep * 100.0 / std::max(1, poker::players())); }

// Before the flop: the noise of the seat's strength on A and B.
void preflopnoise(int s, double& a, double& b) {
  const int strength = playerstrength(s);
  const bool fixed = block().splitlimit != 0;
  if (strength == 2) {
    // One draw moves A and B by the same amount, so their gap stays the same apart from rounding
    // and clamping.
    const int o = below(18) - 10;
    a = clamppercent(roundeven(a + o));
    b = clamppercent(roundeven(b + o));
  } else if (strength == 1) {
    int o = 0;
    if (a > 50) o -= 5;
    if (a < 20) o += 9;
    if (a > 70) o -= 14;
    // The corrections above add up, but this draw replaces their sum. An A of 80 that misses it
    // gets -5 - 14 - 4 = -23 and becomes 57.
    if (draw() < 0.6) o = below(56) - 33;
    o -= 4;
    a = clamppercent(roundeven(a + o));
    b = clamppercent(roundeven(b + o));
  } else if (strength == 3) {
    int o = -6 + aggressionoffset();
    if (!fixed) a = clamppercent(roundeven(a + o));
    o = -7 + (fixed ? 0 : aggressionoffset());
    // B is capped by the A just computed, so this line must follow the change to A.
    b = std::max(0.0, std::min(a, double(roundeven(b + o))));
  }
}

// The band of (g, A) against e: 0 top, 1 band 70, 2 band 60, 3 band 48, 4 band 40, 5 below.
int band(double g, double a, int e) {
  // Tested from the top down, so the first match is the highest band; a lower g passes if A is
  // higher. With e = 1, g 72 and A 81 give band 0, but g 72 and A 80 give band 1.
  if (g >= e + 75 || (g >= e + 70 && a >= e + 80)) return 0;
  if (g >= e + 70 || (g >= e + 64 && a >= e + 75)) return 1;
  if (g >= e + 60 || (g >= e + 53 && a >= e + 65)) return 2;
  if (g >= e + 48 || (g >= e + 43 && a >= e + 56)) return 3;
  if (g >= e + 40 || (g >= e + 35 && a >= e + 52)) return 4;
  return 5;
}

struct Try {
  double below;
  int level;
};

// The band's draws in order: the first below its threshold (times f) sets the level.
int trydraws(std::initializer_list<Try> tries, double f, int level) {
  // Each try takes a fresh draw, so a threshold counts only among the misses before it. With f =
  // 1, {0.15, 6} then {0.21, 4} give level 6 in 15% of cases and level 4 in 0.85 x 21%, about 18%.
  for (const Try& t : tries)
    if (draw() < t.below * f) return t.level;
  return level;
}

int preflopshift(int s, double g, double a, double f, int l) {
  const int raises = block().raiseshand;
  // Each other raiser in the hand lifts all the band limits by 3 points: e is -2 with none, 1 with
  // one, 4 with two.
  const int e = 3 * poker::raiserscount(s) - 2;
  const int which = band(g, a, e);
  if (which == 5) return l;
  // After a raise, about 70% of the decisions use this first set of tries; the rest fall through
  // to the second set.
  if (raises > 0 && draw() <= 0.7) {
    switch (which) {
      case 0: return trydraws({{0.15, 6}, {0.21, 4}, {0.32, 3}, {0.43, 2}}, f, l);
      case 1: return trydraws({{0.05, 6}, {0.2, 4}, {0.3, 3}, {0.4, 2}}, f, l);
      case 2: return trydraws({{0.1, 4}, {0.2, 3}, {0.3, 2}}, f, l);
      case 3: return trydraws({{0.1, 4}, {0.15, 3}, {0.3, 2}}, f, l);
      default: return trydraws({{0.1, 3}, {0.2, 2}}, f, l);
    }
  }
  switch (which) {
    case 0: return trydraws({{0.15, 4}, {0.21, 2}, {0.32, 2}, {0.43, 1}}, f, l);
    case 1: return trydraws({{0.05, 4}, {0.2, 3}, {0.3, 2}, {0.4, 1}}, f, l);
    case 2: return trydraws({{0.1, 5}, {0.2, 4}, {0.3, 3}}, raises > 1 ? 0.2 : raises == 1 ? 0.5 : f, l);
    case 3: return trydraws({{0.18, 6}, {0.2, 5}, {0.3, 4}}, raises > 1 ? 0.1 : raises == 1 ? 0.3 : f, l);
    // A factor of 0 makes every threshold 0, so after two raises the base level stands.
    default: return trydraws({{0.1, 5}, {0.2, 4}}, raises > 1 ? 0 : raises == 1 ? 0.2 : f, l);
  }
}

int rulelevel(double p) { return p >= 95 ? 6 : p >= 90 ? 5 : p >= 80 ? 4 : p >= 72 ? 3 : p >= 65 ? 2 : p >= 50 ? 1 : 0; }
int turnlevel(double p) { return p >= 90 ? 6 : p >= 84 ? 5 : p >= 75 ? 4 : p >= 68 ? 3 : p >= 60 ? 2 : p >= 50 ? 1 : 0; }

// After the flop at level 2 or more: the draws against a high level and the pressure's push.
int shiftlevel(int level, double p, double pressure) {
  if (block().street == 3) {
    // Both draws are independent and can both hit, taking the level to 0. At p = 80 they hit above
    // 48 and above 56.
    if (draw() * 100 > 0.6 * p) level = 1;
    if (draw() * 100 > 0.7 * p) --level;
  }
  if (pressure >= 70 && p >= 60) {
    // Each step has its own draw, so this branch adds anything from 0 to 6; the caller clamps the
    // result.
    for (int add : {3, 2, 1})
      if (draw() > 0.2) level += add;
  } else if (pressure >= 50 && p >= 40) {
    for (int add : {2, 1})
      if (draw() > 0.2) level += add;
  } else if (pressure >= 30 && p >= 20) {
    if (draw() > 0.2) level += 1;
  }
  return level;
}

}  // namespace

int preflopbase(int s, double a, double b, double g, double m) {
  const central::TPokerBlock& blk = block();
  const int32_t owe = blk.tomatch - seat(s).stake;
  const int allin = poker::allincount();
  if (blk.raiseshand > 0 || allin > 0) {
    // A hand with A 47 and B 40 stays in for one big blind but folds when it owes more.
    if (b < 48 && a < 50 && (a < 45 || owe > blindunit())) return 0;
    if (allin > 0 && owe >= poker::seatchips(s) && (a >= 60 || (a >= 50 && allin == 1))) return 6;
    return 1;
  }
  const double pos = position();
  const int k = poker::inhandcount();
  // m scales the entry bar: 0.08 lifts 22 to 23.76, -0.08 lowers it to 20.24.
  if (pos > 69 || k <= 2) return g >= 22 + 22 * m ? 1 : 0;
  if (pos > 49 || k <= 3) {
    if (a >= 29 + 29 * m) return 1;
    return seat(s).smallblind && a >= 19 + 19 * m ? 1 : 0;
  }
  return g >= 32 + 32 * m || a >= 42 + 42 * m ? 1 : 0;
}

TPokerDecision leveldecision(int s, int level, bool bounded) {
  const central::TPokerBlock& b = block();
  TPokerDecision d;
  if (level >= 6) {
    d.kind = dkAllIn;
    return d;
  }
  const int32_t bb = blindunit();
  // The minimum raise rounded up to whole big blinds: with a blind of 4, a minimum of 4 gives 1
  // and 5 gives 2.
  const int mr = (b.minraise - 1) / bb + 1;
  struct Raise {
    int level, blinds, bound;
  };
  static constexpr Raise raises[] = {{5, 10, 20}, {4, 4, 8}, {3, 2, 4}, {2, 1, 2}};
  for (const Raise& r : raises) {
    // Rows run from the highest level down and only the first one reached is tried; if it is too
    // dear or over its bound, the seat calls instead of raising less.
    if (level < r.level) continue;
    const int v = std::max(mr, r.blinds);
    if (canafford(s, int32_t(v) * bb) && (!bounded || mr <= r.bound)) return {dkRaise, unitBlinds, v};
    break;
  }
  if (level >= 1) {
    // A call the seat cannot pay in full is its all-in.
    d.kind = canafford(s, 0) ? dkCall : dkAllIn;
  } else if (seat(s).stake == b.tomatch) {
    d.kind = dkCall;
  }
  return d;
}

TPokerDecision preflopdecision(int s) {
  TPercent c = seatchances(s, false);
  preflopnoise(s, c.a, c.b);
  const double g = (c.a + c.b) / 2;
  const int strength = playerstrength(s);
  double m = 0, f = 1.1;
  if (strength == 3) m = s == 1 || s == 5 ? 0.02 : 0.08;
  if (strength == 1) {
    // Strength 1 raises less often through f, while the negative m lets it enter with weaker
    // hands.
    f = 0.45;
    m = -0.08;
  }
  int l = preflopshift(s, g, c.a, f, preflopbase(s, c.a, c.b, g, m));
  l = std::min(l, 6);
  if (strength == 1 && l > 1 && draw() < 0.3) l = 1;
  return leveldecision(s, l, true);
}

TPokerDecision ruledecision(int s) {
  const central::TPokerBlock& b = block();
  const TPercent c = seatchances(s, true);
  const TPressure pr = pressure(s, c.a, c.b, position());
  const double p = pr.chance;
  int level = rulelevel(p);
  bool raised = false;
  for (int k = 1; k <= poker::players(); ++k) raised |= poker::isinhand(k) && seat(k).raises > 0;
  const int32_t owe = b.tomatch - seat(s).stake;
  if (!raised && ((p >= 30 && owe <= blindunit()) || (p >= 40 && owe <= 2 * blindunit()))) level = 1;
  if (level >= 2) level = shiftlevel(level, p, pr.pressure);
  if (level >= 2 && draw() < 0.1) --level;
  if (draw() < 0.3) level = 1;
  if (b.street == 5) {
    // On this street the level starts afresh from p, discarding the result of the steps above.
    level = turnlevel(p);
    if (level < 2) {
      if (draw() > 0.1) ++level;
    } else {
      if (draw() < 0.12) --level;
      if (draw() <= 0.1) {
        if (draw() > 0.2) ++level;
      } else {
        // About nine in ten decisions land here, so a chance of 75 goes from level 4 to 6, an
        // all-in.
        level += 2;
      }
    }
  }
  level = std::clamp(level, 0, 6);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f%%", p);
  tracedecision("\n\rNr" + std::to_string(s) + " - G:" + std::to_string(level) + ", Win:" + buf);
  return leveldecision(s, level, false);
}

}  // namespace pokerki
