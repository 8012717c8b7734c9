#pragma once
// The Go Fish block: the game's record in the game state's block region, reached through
// central::gameblock<TGofishBlock>(gs). The Go Fish rules (games/gofish/gofish.h) fill it;
// a saved game keeps it field by field in this order.
#include <cstdint>

#include "core/typen.h"

namespace central {

struct TGofishBlock {
  int32_t direction = 1;        // 1 rising seat numbers, 2 falling
  int32_t gamelimit = 99999;    // 99999: none
  int32_t pointlimit = 0;       // 0: none
  int32_t cardsperseat = 7;     // 5..9
  uint8_t pairs = 0;            // books of two instead of four
  int32_t booksize = 4;
  uint8_t endsonempty = 0;      // the game ends when the seat on turn holds no card
  int32_t refill = 0;           // an empty hand draws: 0 none, 1 one card, else that many
  typen::THand selcopy;         // the human's selected cards, tags their hand places
  int32_t askedseat = 0;        // 0: none yet this turn
  int32_t askedrank = 0;        // rank code, 0: none yet
  int32_t askingseat = 0;
  int32_t bookrank = 0;         // the rank of the book just found
  typen::THand bookrec;         // the book being laid down, tags their hand places
  // The turn's own step (2 start, 3 a move is in, 4 the menu, 6 scoring, 7 scored, 8 the states of an
  // ask), the draw's outcome (1 drew from the stock, 2 received cards or laid a book), and
  // the question open for the seat on turn.
  int32_t turnstep = 0;
  int32_t drawresult = 0;
  int32_t question = 0;
  uint8_t answerdue = 0;
};

}  // namespace central
