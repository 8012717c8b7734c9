#pragma once
// Card and stack motion: every card that changes its stack flies there. The game core queues
// the move (glu::movecard) and prepares the motion in the card's source slot; animatetick,
// called once a frame before the table is drawn, advances every motion, carries out each
// arriving move on the stacks, ends its queue entry and records it for the frame driver,
// which reports it to the game object once the queue is empty. A hand card can also be
// lifted under the pointer (hover lift), a pile can play a shuffle flight, and whole stacks
// glide to a new place.
//
// Progress advances by framestep x speed a frame, framestep being 1 / (frame rate x 10):
// a speed of s takes 10 / s seconds from 0 to 1 at any frame rate. Times are milliseconds of
// a 64-bit clock.
#include <cstdint>

#include "core/typen.h"
#include "tableview/tableview.h"

namespace glu {

// A finished motion, as the frame driver passes it on: stacks as absolute numbers.
struct TFinishedMotion {
  int32_t src = 0, dst = 0, srcidx = 0, dstidx = 0;
  uint8_t type = 0;
};
// The finished-motion stack (TTableViewState::finishedmotions, viewstate.h).
// Pushes a record (the oldest is dropped, and reported, when the stack is full).
void pushfinished(const TFinishedMotion& f);
// Takes the newest record; false when there is none.
bool popfinished(TFinishedMotion& out);
// The frame driver's report: while the move queue is empty, every record, newest first, goes
// to the game object (TCG::carddone). Nothing is reported while a queued motion still runs.
void reportfinishedmotions();

// The measured frame rate the motion divides by (a plausible rate while none is measured).
float motionframerate();

// The per-frame driver.
void animatetick();

// Stack moves: stack n glides from its current place to `target`.
void startstackmove(const TTablePlace& target, int n, float param);
void stepstackmove(int n);

// Hover lift of slot b of stack n (b 0: the top card): mode 0 lifts the card, mode 1 lowers
// it again (nothing when it is not lifted).
void startcardmotion(typen::TCardMotion& m, uint8_t mode, int n, int b);
// One frame of one card's motion.
void stepcardmotion(typen::TCardMotion& m);
// Ending a queue entry and laying its card into the stack are the core's (glu::finishmove,
// glu::landcard in core/glu.h).

}  // namespace glu
