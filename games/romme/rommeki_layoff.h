#pragma once
// The lay-off questions of Rommé's computer player: how a card grows a meld (in front, at the
// end, in a joker's place), by the cards alone or for the seat the search plays for.
#include "core/typen.h"
#include "games/romme/rommeki.h"

namespace rommeki::layoff {

// Is the set a meld by its cards alone (no first-meld minimum)?
bool plainmeld(const typen::THand& h);
// A joker is kept back from the melds while the pressure is low and the seat holds more than
// two cards, where the others' melds take lay-offs.
bool jokerkeptback(const TSearch& s);
// A seat lays off once it has a meld on the table (in Gin Rummy at once).
bool maylayoff(const TSearch& s);
// How the card fits onto the meld by their cards alone (layofffit without the seat's state):
// 1 in front, 2 at the end, 3 in a joker's place, 0 not; the variants built in `v`.
int fitkind(const TSearch& s, const typen::THand& meld, typen::TCard c, typen::THand& v);
// layofffit, the variants built in `v`.
int fitof(const TSearch& s, const typen::THand& meld, typen::TCard c, typen::THand& v);
// The best-scoring legal way the card grows the meld (the kind of variant, the first of equal
// points); 0 when there is none. The variants are built in `v`.
int bestlayoffkind(const typen::THand& meld, typen::TCard c, typen::THand& v);
// The meld grown by the card in the way `kind` into `best` (the joker it frees in `joker`,
// else no card); false for kind 0.
bool growmeld(const typen::THand& meld, typen::TCard c, int kind, typen::THand& best, typen::TCard* joker);

}  // namespace rommeki::layoff
