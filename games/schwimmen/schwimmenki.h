#pragma once
// Schwimmen's computer player: the dealer's choice, the turn (a swap to 31 at once, else the
// best swap by a look-ahead at what the following seats could make of the middle it leaves;
// knocking on a strong hand) and the middle card it takes. It reads the other seats' hands.
#include "core/typen.h"
#include "games/schwimmen/schwimmenblock.h"

namespace schwimmenki {

// One move the player weighs: the new hand's value and what the seats after it could reach.
struct TCandidate {
  int kind = 0;       // 0 pass, 1 swap one card, 2 swap all
  int give = -1;      // hand place 1..3 (0 swap all, -1 pass)
  int take = 0;       // middle place 1..3
  typen::TCard given, taken;
  int value = 0;      // the new hand's value
  int nextbest = 0;   // the best the next seat can make of the middle left
  int othersbest = 0; // the best any other seat still to play can make of it
  int key = 0;
};

// The computer seat on turn answers the open question.
void aiturn();
// A move the rules took: the seat on turn's collected suit and pair rank.
void observemove(int type, int res_i, int res_ii);
// A swap that makes 31 at once, written into the seat's record; false when there is none.
bool findthirtyone(central::TSchwimmenDecision& record);
// The best move by the seat's strength, written into the seat's record.
void evaluate(central::TSchwimmenDecision& record);
// Does the seat of `strength` take the candidate over the best so far?
bool better(const TCandidate& candidate, const TCandidate& best, int strength);
// The score of a candidate as a strong player weighs it (the value, less the risk with
// positive scoring).
int score(const TCandidate& c);
bool stilltoplay(int seat);
bool suitfree(int suit);
bool rankfree(int rank);
bool knocked();

}  // namespace schwimmenki
