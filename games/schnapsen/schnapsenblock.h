#pragma once
// The Schnapsen block: the game's record in the game state's block region, reached through
// central::gameblock<TSchnapsenBlock>(gs). The Schnapsen rules fill it; Sechsundsechzig runs
// on the same block with its flag set.
#include <cstdint>

namespace central {

// The options of a match, read from the variant's option dialog at a new match.
struct TSchnapsenOptions {
  int32_t bummerltarget = 3;      // Bummerl that win the match (200: no limit)
  int32_t pointsperbummerl = 7;   // game points each seat counts down from
  uint8_t closing = 1;            // the talon may be closed
  uint8_t exchange = 1;           // the trump card may be exchanged
};

struct TSchnapsenBlock {
  TSchnapsenOptions options;
  int32_t bummerl[2] = {};        // Bummerl count of seats 1 and 2
  int32_t points[2] = {};         // card points of the seat's pile, with its marriages once it holds points
  int32_t pointsatclose[2] = {};  // the points of each seat when the talon was closed
  int32_t closer = 0;             // the seat that closed the talon, 0 none
  int32_t marriagepoints[2] = {}; // announced 20s and 40s
  int32_t seatorder = 1;          // 1: the next seat is seat + 1, 2: seat - 1
  int32_t spare = 0;              // cleared by every deal
  uint8_t sechsundsechzig = 0;    // the game runs as Sechsundsechzig
  int32_t trump = 0;              // trump suit 1..4, 0 before the trump card is turned
  uint8_t strict = 0;             // the talon is closed or used up: the strict follow rule applies
  uint8_t closed = 0;             // a seat closed the talon
  uint8_t busy = 0;               // the marriage test runs
  int32_t partner = 0;            // hand position of the last marriage partner found
  int32_t lasttrickwinner = 0;    // 0 until the last trick of the deal is taken
  int32_t shown[2] = {};          // seat 2's marriage cards shown face up (hand positions, 0 none)
  int32_t searchseat = 0;         // the computer player's search request: seat or code
  int32_t searchcard = 0;         // ... and the card position
  // The step's own bookkeeping: the deal or trick counter, the step of a played card, the
  // open question and whether its answer is still due.
  int32_t counter = 0;
  int32_t cardstep = 0;
  int32_t question = 0;
  uint8_t answerdue = 0;
  int32_t startpoints = 7;        // each seat's score at the start of a Bummerl
};

}  // namespace central
