#pragma once
// The probability queries of the trick-game computer players: from a seat's working
// knowledge, the chance that another seat holds (mode 1) or does not hold (mode 0) some
// kind of card, by the hypergeometric count of the open card slots, and the table that turns
// a probability into a weight.
//
// Number convention of the computer players: probabilities, weights and the values made from
// them are single-precision (float), and every threshold they are compared with is a float
// constant (x > 0.975f), so a value and its threshold always agree on the boundary. Arithmetic
// with further constants (10 P T, (1.08 - P) 12.5 T) runs in double on the float values and is
// then rounded with rnd.
#include <array>
#include <cstdint>

#include "games/trickai/trickai_knowledge.h"

namespace trickai {

// The cards a query asks about.
enum : int32_t { qkClass = 1, qkPriority = 5, qkAny = 6 };
enum : int32_t { qmNone = 0, qmAtLeastOne = 1 };

struct TQuery {
  int32_t kind = qkClass;
  int32_t cls = 0;         // kind 1: the class (1..4, 6); 0 or less any class
  int32_t lower = -1;      // not -1: cards ranking above the reference; kind 5: the priority asked
  int32_t upper = -1;      // not -1 (and lower -1): cards ranking below the reference
  int32_t excluded = -1;   // above 0: times the chance that the seat holds none of this class
  uint8_t bypoints = 0;    // compare card points instead of priority values
  TCard ref;
};

bool cardmatches(const TRules& rules, TCard c, const TQuery& q);
int countmatches(const TRules& rules, const THand& h, const TQuery& q);

// The chance for `seat` as the knowledge's own seat sees it. All matching free unseen cards
// are dealt among the open slots of the seat and of the seats that may hold them; the
// denominator is never below the number of matching cards, and the result lies in 0..1.
float probquery(const TRules& rules, const TKnowledge& k, int seat, const TQuery& q, int mode);

// The named queries.
float probnone(const TRules& rules, const TKnowledge& k, int seat, int cls);
float probatleastone(const TRules& rules, const TKnowledge& k, int seat, int cls);
// No card of class v, but at least one of class w (w = 6: the seat can trump a card of v).
float probvoidbuthas(const TRules& rules, const TKnowledge& k, int seat, int v, int w);
// A card of c's class ranking above (below) c.
float probhigher(const TRules& rules, const TKnowledge& k, int seat, TCard c);
float problower(const TRules& rules, const TKnowledge& k, int seat, TCard c);
// A card of class v (any class when v is 0) with more (fewer) card points than c.
float probmorepoints(const TRules& rules, const TKnowledge& k, int seat, int v, TCard c);
float probfewerpoints(const TRules& rules, const TKnowledge& k, int seat, int v, TCard c);
// The same restricted to c's class when v is c's class, else over any class.
float probmorepointsin(const TRules& rules, const TKnowledge& k, int seat, TCard c, int v);
float probfewerpointsin(const TRules& rules, const TKnowledge& k, int seat, TCard c, int v);

// The parts of a plain class query (no value bound) that are the same for every seat asked:
// the free unseen cards of the class and the seats (1..4) that cannot hold one. A caller that
// asks the same classes for several seats over one knowledge (the lead chance) finds them
// once; the chances are those of the queries above.
struct TClassFacts {
  int32_t cls = 0;
  int32_t free = 0;
  std::array<bool, 5> voids{};
};
TClassFacts classfacts(const TRules& rules, const TKnowledge& k, int cls);
float probatleastone(const TRules& rules, const TKnowledge& k, int seat, const TClassFacts& w);
float probvoidbuthas(const TRules& rules, const TKnowledge& k, int seat, const TClassFacts& v, const TClassFacts& w);

// The weight 0..120 of a probability: the first row of the table whose threshold x exceeds.
// Thresholds and x are single-precision, so 0.975f weighs 100 and 0.976f 120.
int probweight(float x);

// Rounding to the nearest integer, halves to the even neighbour.
int rnd(double x);

}  // namespace trickai
