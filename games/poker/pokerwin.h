#pragma once
// The poker computer player's win chance after the flop, computed without sampling: the hand
// categories are walked from the royal flush down; for each the chance that the seat ends
// with it (from its hole cards, the board and the cards still to come) and the chance that
// no opponent then holds something better are multiplied and summed.
// Pure and allocation-free (fixed-size card sets by value) except for the optional trace text.
#include <string>

#include "core/typen.h"

namespace pokerki {

// One category's result: x the chance of ending with it, y the chance of making it and not
// being beaten.
struct TOdds {
  float x = 0.0f, y = 0.0f;
};

// What the category enumerator works on.
struct TOddsQuery {
  typen::THand64 unseen;        // the cards the seat has not seen
  typen::THand64 known;         // the enumerating side's known cards (board, own hole cards)
  typen::THand64 board;         // the board (the opponents' known cards when recursing)
  typen::THand64 seat;          // with compare: the seat's hand the opponent must beat
  int count = 1;                // opponents
  bool compare = false;         // opponent instances of the seat's own category
  bool recurse = false;         // the seat's own instances: y from opponentsbetter
  int opponentcards = 0;        // hidden hole cards drawn besides the cards to come
  int tocome = 0;               // board cards still to come
};

// True when the known cards of the suit plus the draws still available can reach five.
bool suitenough(const typen::THand64& known, int suit, int draws);

// The category enumerator for category 1..10.
TOdds categoryodds(const TOddsQuery& q, int category);

// The chance that none of count opponents (each with two hidden hole cards plus the cards
// to come) holds a better hand than seathand, which is of the given category.
float opponentsbetter(int count, const typen::THand64& seathand, int category, const typen::THand64& unseen,
                      const typen::THand64& board, int tocome);

// The seat's chance to win against count opponents: the pre-flop table on an empty board,
// else the category walk. With trace the per-category masses and the sum are appended.
float winprobability(const typen::THand64& hole, const typen::THand64& board, int count,
                     std::string* trace = nullptr);

}  // namespace pokerki
