// The lead-win chance shared by the trick-game computer players.
#include "games/trickai/trickai_lead.h"

#include <cmath>

#include "core/gtool.h"
#include "games/trickai/trickai_prob.h"

namespace trickai {

namespace {

// The seats outside the own side: neither the own seat nor its partner by the table.
bool outside(const TKnowledge& k, int i) { return i != k.own && i != k.partnertable; }

}  // namespace

float leadnotruffed(const TRules& rules, const TKnowledge& k, int cls) {
  // Nobody outside the own side trumps it.
  // The free cards and the voids of the led class and the trumps are the same for every seat
  // asked: found once for all of them.
  float p = 1.0f;
  if (cls != trumpclass) {
    const TClassFacts led = classfacts(rules, k, cls), trumps = classfacts(rules, k, trumpclass);
    for (int i = 1; i <= rules.players(); ++i) {
      if (!outside(k, i)) continue;
      float t;
      if (rules.isvoid(k, i, cls))
        t = probatleastone(rules, k, i, trumps);
      else
        t = float(std::nearbyint(double(probvoidbuthas(rules, k, i, led, trumps)) * 100.0) / 100.0);
      p *= 1.0f - t;
    }
  }
  return p;
}

float leadnothigher(const TRules& rules, const TKnowledge& k, TCard c) {
  const int partner = k.partnertable;
  // The partner's best card of the class plays the part of c.
  if (partner >= 1 && partner <= rules.players()) {
    THand higher;
    higherinclass(rules, c, k.seat[partner].known, higher);
    if (higher.anz > 0) {
      gtool::sorthand(higher, 1, 0, 0);
      c = higher.k[1];
    }
  }
  // Nobody outside the own side holds a higher card of the class.
  float q = 1.0f;
  if (partner != 0) {
    for (int i = 1; i <= rules.players(); ++i)
      if (outside(k, i)) q *= 1.0f - probhigher(rules, k, i, c);
  } else if (counthigher(rules, c, k.unseen, true) > 0) {
    q = 0.0f;
  }
  return q;
}

float probleadwins(const TRules& rules, const TKnowledge& k, TCard c) {
  // The partner's card that stands in for c is of c's class.
  return leadnotruffed(rules, k, rules.cardclass(c)) * leadnothigher(rules, k, c);
}

}  // namespace trickai
