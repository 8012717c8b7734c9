#pragma once
// The computer players of Blackjack and 17 und 4: bets by a betting style and a Hi-Lo count
// of the cards seen since the shoe was filled, and draw, stand or double by their strength
// (1 beginner, 2 normal, 3 pro). The same player plays 17 und 4's bank.
#include <cstdint>

#include "core/typen.h"
#include "games/blackjack/blackjackblock.h"

namespace blackjackki {

enum TStyle : uint8_t { strictly, increasingly, randomly };

// The counting state, one for every computer seat, in the game's block (saved with it).
central::TBlackjackCount& counting();

// -1, 0 or +1: the 7, 8, 9 count 0, cards worth less than 10 +1, the rest -1.
int hilovalue(typen::TCard c);
// A fresh shoe of `size` cards: nothing seen, each seat's style and allowance drawn anew.
void initdeck(int size);
// A card arrived: kind 0 dealt, 1 at the shoe, 2 collected, 3 turned over, 4 put back in
// place; a face-up card of any kind but 2 (and -1) is counted.
void observecard(int kind, bool faceup, typen::TCard c);
int32_t choosebet(int seat);
bool wantsdouble(int seat);
bool wantscard(int seat);
// The pro's estimate: the share of the unseen cards that would bust the seat's hand.
double bustchance(int seat);
// The computer seat on turn answers the open question.
void aiturn();
// The seat's comment on its result.
void resultcomment(int seat);

}  // namespace blackjackki
