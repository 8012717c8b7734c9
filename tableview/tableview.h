#pragma once
// The card table view's shared types and state: the place of a stack on the table, the
// names of the placement and motion fields the layout, the motion and the drawing share,
// the draw state, and what the table view asks of the main window.
//
// Units: x runs across the table (to the right as the human sees it), y is vertical (the
// drawing negates it, so a larger y lies lower), z runs toward the human (far seats lie at
// large negative z); turns a, b, c are degrees, b the turn about the vertical axis that makes
// a seat face the table centre. Places are in card-picture units (a card is 178 x 290).
#include <cstdint>
#include <functional>
#include <string>

#include "core/glu.h"
#include "core/typen.h"

namespace glu {

// The place of a stack: the rest place, the current place while it moves, a move target.
struct TTablePlace {
  float x = 0, y = 0, z = 0;
  float a = 0, b = 0, c = 0;
};

// The six floats of a stack record's place fields, and back.
TTablePlace placeof(const float p[6]);
void storeplace(const TTablePlace& t, float p[6]);

// The fields of a card placement (typen::TCardPlace) by their table-view meaning: turnx,
// turny, turnz are the turns a, b, c; `flip` is the bend-axis byte (1 bends across the
// card's width); draw[kfalloff] the bend fall-off p and draw[kbend] the bend q.
constexpr int kfalloff = 0;
constexpr int kbend = 1;

// The fields of a card motion (typen::TCardMotion) by their table-view meaning:
//   mode        lift state of a hover lift: 0 rising, 1 sinking, 2 held up
//   duration    lift time (ms); starttick: lift start tick
//   offset[3]   the current x, y, z of a flight (of a hover lift: the lift along y or z);
//               heightoff, lift, turna..turnc, bendaxis, bendq, wobble, bendp: the other
//               current values the drawing reads
//   path        path flags; pathparam: the spin factor (the shuffle flight's angle)
//   queuepos    the queue entry; delay: wait before the flight; param2: the hold
//   swing       arc kind; curve: batch marker (-1 keeps the source's count on arrival)
//   cleared[recorded], cleared[started]: the arrival is reported; the delay has run out
constexpr int recorded = 0;
constexpr int started = 1;
// The motion kinds (mkFlight ...) are in core/glu.h.

// The display options the table view reads (central::options()) and its clock
// (central::form()).
bool istopview();
bool issideview();
int cardsizeoption();
int cardspeed();
uint64_t nowticks();

// Faults the frame meets again and again are reported the first time only in a run.
enum : int { onceplayerpos = 0, oncemotion = 1, oncefinished = 2, oncestranded = 3, oncecount = 4 };
void reportonce(int which, const std::string& text);

// Connects the table view to the framework's glow passes and the seat names' side view; what
// the core asks of the view is answered by glu::TableAnswers (tableview/tableanswers.h). The
// main window calls it once at start.
void wiretableview();

// Back to the start: the table view's state (viewstate.h) as a whole, and the pick unit's.
void tableview_reset_for_test();

}  // namespace glu
