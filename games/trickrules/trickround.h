#pragma once
// The trick phase's substeps that Schafkopf and Doppelkopf walk alike, from the card question
// to the next trick, and the game's scoring once no card is left.
#include <cstdint>

#include "core/gamestate.h"

namespace trickrules {

// The substeps of the trick phase: the seat on turn asked for its card, the chosen card played
// onto the table, its arrival, the trick taken, the next trick due; the game scored; the
// speech bubble cleared before the trick is taken.
enum : int32_t { tsAsk = 1, tsPlay = 2, tsArrived = 3, tsTaken = 4, tsNext = 5, tsScore = 77, tsClearBubble = 555 };

// What a game does in its trick phase's substeps.
struct TTrickRound {
  int32_t idle;           // the substep the phase rests at once the game is scored
  bool (*handsempty)();   // no card is left to play
  void (*ask)();          // tsAsk
  void (*play)();         // tsPlay
  void (*arrived)();      // tsArrived
  void (*taken)();        // tsTaken
  bool (*nexttrick)();    // tsNext: the game's count of tricks; true when the game is decided early
  void (*score)();        // tsScore
};

// One step of the trick phase. At tsAsk with no card left the game is scored in the same step;
// scoring sets the menu button to its paused mode and the substep to `idle` before `score`
// runs. tsNext turns to tsAsk (to tsScore when nexttrick says the game is decided); the
// bubble step clears the seat's speech bubble and turns to tsTaken; any other substep waits.
void trickround(central::TGameState& g, const TTrickRound& r);

}  // namespace trickrules
