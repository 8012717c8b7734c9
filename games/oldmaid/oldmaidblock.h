#pragma once
// The Old Maid block: the game's record in the game state's block region, reached through
// central::gameblock<TOldmaidBlock>(gs). The Old Maid rules fill it; saved games carry it.
#include <cstdint>

#include "core/typen.h"

namespace central {

struct TOldmaidBlock {
  // --- the match's options (read at a new match) ---
  int32_t direction = 1;      // 1: rising seat numbers, 2: falling
  int32_t gamelimit = 99999;  // 99999: none
  int32_t pointlimit = 0;     // penalty points that end the match, 0: none
  uint8_t colourpairs = 0;    // a pair needs two black or two red cards
  int32_t oldmaidcard = 1;    // 1 the queen of spades, 2 a joker
  uint8_t seatchoice = 0;     // the card may be drawn from any seat (else the seat before)
  int32_t seats = 4;          // 2..6

  // --- the running game ---
  typen::THand pair;          // the pair being discarded, tags = hand positions
  int32_t pairrank = 0;
  int32_t decksize = 49;      // 49 or 53
  uint8_t firstdiscard = 1;   // the seats discard the pairs of their dealt hands
  uint8_t drawagain = 0;      // the seat on turn discarded a pair after drawing
  int32_t turnstep = 1;       // 1, 2, 3, 4, 6, 8
  int32_t nopair = 0;         // seats in a row that found no further pair
  int32_t question = 0;       // the open question (122 or 123), 0 none
  uint8_t answerdue = 0;
  int32_t drawsource = 0;     // the seat the last card was drawn from
};

}  // namespace central
