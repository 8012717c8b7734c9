#pragma once
// The chance that a card led now brings the trick home to the leader's side: nobody trumps
// it (when it is a plain card) and nobody outside the own side holds a higher card of its
// class. With a known partner the partner's best card of the class stands in for it.
#include "games/trickai/trickai_knowledge.h"

namespace trickai {

// For the knowledge's own seat (the seat to move) leading c. The game adds its own rules
// (Schafkopf: the called suit of a Sauspiel) on top.
float probleadwins(const TRules& rules, const TKnowledge& k, TCard c);
// Its two factors: nobody outside the own side trumps a lead of class cls (1 for the trumps),
// and nobody there holds a higher card of c's class (with the partner's best card of the
// class in c's place). The first is the same for every card of a class: a caller that asks
// several cards of one class finds it once.
float leadnotruffed(const TRules& rules, const TKnowledge& k, int cls);
float leadnothigher(const TRules& rules, const TKnowledge& k, TCard c);

}  // namespace trickai
