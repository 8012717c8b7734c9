#pragma once
// What the files of the Schafkopf rules step share: asking a seat, taking its answer, and
// the phases of the tricks.
#include <cstdint>

#include "core/controller.h"

namespace schafkopf::flow {

// The taken answer: a button's id or the hand index of a card (the rules also keep their own
// values there between steps).
int16_t& answer();
// Asks the active seat question `code` and waits for its answer.
void ask(int code);
// The step's check of the move it was handed: false while the answer to the open question
// has not come in a valid form; a button that the question's menu does not offer, or a card
// the seat does not hold or may not play, is reported and the question asked again.
bool takeanswer(const central::TMove* move);

// Empties the trick records (the current trick and the trick by seat).
void cleartrick();

// Phase 8 (Kontra and Re) and phase 4 (the tricks).
void doubling();
void tricks();

}  // namespace schafkopf::flow
