#pragma once
// The hover level of the hot spots over the human's hand cards and the talon: 0 .. 1, rising
// while the pointer rests on the card and falling once it has left, in 350 ms either way.
// The card drawing lets a dimmed card come up by it.
#include <cstdint>

namespace glu {

// The hot spot of the talon among the hand spots (the hand cards have 1 .. 48).
inline constexpr int kTalonSpot = 49;

// One frame of `elapsedms`: the spot under the pointer (0 none) rises, every other falls.
void stephoverfades(int hovered, uint64_t elapsedms);
// The hover level of spot 1 .. 55 (0 outside).
float hoverfade(int spot);
// The spot under the pointer now: the hovered hand card, or the talon while the pick
// points at it.
int hoveredspot();
// Every level back to 0.

// The seats' own hover levels, for a game whose cards peek at the seat under the pointer
// (core/tablelook_cards.h, seatpeek): the seat whose cards the pointer rests on rises, every
// other falls, at the same pace as the hand spots.
void stepseathovers(int seat, uint64_t elapsedms);
// The hover level of seat 1 .. 6 (0 outside).
float seathoverfade(int seat);
// The seat (2 .. the seat count) whose cards lie under the window point (x, y), 0 none; the
// table view's current projection and card places. The human's own hand is never such a seat.
int seatunderpoint(int x, int y);

}  // namespace glu
