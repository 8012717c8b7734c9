#pragma once
// The chance that a card led now brings the trick home to the leader's side: nobody trumps
// it (when it is a plain card) and nobody outside the own side holds a higher card of its
// class. With a known partner the partner's best card of the class stands in for it.
#include "games/trickai/trickai_knowledge.h"

namespace trickai {

// For the knowledge's own seat (the seat to move) leading c. The game adds its own rules
// (Schafkopf: the called suit of a Sauspiel) on top.
float probleadwins(const TRules& rules, const TKnowledge& k, TCard c);

}  // namespace trickai
