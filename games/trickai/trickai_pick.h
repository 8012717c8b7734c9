#pragma once
// The small card selectors of the trick-game computer players: each returns a position
// 1..n among the candidates a seat may play (pickschmier: 0 when no card fits). The game's
// own selectors forward here with its rules and its snapshot.
#include <functional>

#include "games/trickai/trickai_knowledge.h"

namespace trickai {

// The candidate with the fewest card points; a trump counts 50 more when `trumpsdear`, and
// `surcharge` adds the game's own cost of a card. Ties keep the earlier candidate.
int pickcheapest(const TRules& rules, const THand& cands, bool trumpsdear, const std::function<int(TCard)>& surcharge);
// A card to give the believed partner (k.partnerbelief) when that partner is likely to take
// the trick: by how surely the partner is void in the card's class and nobody between can
// trump over it, weighted by the card's points. `players` is the table's seat count.
int pickschmier(const TRules& rules, const TKnowledge& k, const THand& cands, int players);
// The first candidate of the highest (lowest) priority.
int pickhighest(const TRules& rules, const THand& cands);
int picklowest(const TRules& rules, const THand& cands);
// The first king; else the first queen or jack; else the first candidate.
int pickbyrank(const THand& cands);

}  // namespace trickai
