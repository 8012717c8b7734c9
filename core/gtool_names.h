#pragma once
// The card-face name tables that the card-name helpers read: suit and game-type names by
// card-face style 1..3 and rank names by style 1..5. The main window fills them once at
// start-up from the text tables (the display language); they do not change afterwards.
#include <functional>
#include <string>

#include "core/typen.h"

namespace gtool {

using TRankNames = typen::Arr<typen::Arr<std::string, 0, 20>, 1, 5>;
using TSuitNames = typen::Arr<typen::Arr<std::string, 0, 30>, 1, 3>;

// The program's card-name tables and the deck style's link, in one record: suits[style 1..3]
// [0..30]: 0 "Überreizt", 1..4 the suits clubs, spades, hearts, diamonds, 10 "Null", 11
// "Grand", 12 "Ramsch", 14 "Kein Spiel", 15..19 the Jass variants; ranks[style 1..5][rank
// code 0..20]: rank codes 1..13 for 7, 8, 9, jack, queen, king, 10, ace, 2, 3, 4, 5, 6, and 14
// for the joker. Only fillnametables (gtool_cardnames.h) and clearnametables write the tables.
struct TCardNameTables {
  TSuitNames suits;
  TRankNames ranks;
  std::function<int()> deckstyle;  // the display options' deck style; empty: 2
};
TCardNameTables& cardnametables();

// Empties both tables (the deck style's link stays).
void clearnametables();

}  // namespace gtool
