#pragma once
// The human's side of a Rommé or Gin Rummy turn in the window: the selected hand cards, the
// in-game dialog's buttons and hint line, and the Gin Rummy discard cache.

namespace romme {

// Seat 1's hand slot is in its posted selection (the card stands out of the hand).
bool selected(int slot);
// Seat 1 clicked hand card `index` while the meld or lay-out question is open: the card is
// raised into the selection or lowered out of it, the selection handed to the rules, and
// true answered; false outside those questions (the click is a card move then).
bool selectclick(int index);
// The buttons of the open meld, lay-out or knock question, enabled by what the selection
// and the hand allow, and the hint line over them (seat 1 on turn only).
void updateselection();
// Whether the open menu's button that answers `answer` takes a click (updateselection greys
// the others): "Auslegen" with a selection that melds, "Fertig" without one and within the
// knock limit, the take-back with something to take back, the knock where it is allowed.
bool buttonenabled(int answer);
// The sort panel's buttons: seat 1's hand sorted by suit or by rank from now on, the running
// variant's option dialog showing the same order.
void sortbutton(bool byrank);
// Clears the Gin Rummy discard cache; after every rules step.
void resetcardbuttons();
// Gin Rummy's discard test of the active seat's hand slot through the cache: each slot's
// search runs once while the hand stays as it is.
bool gincachedplay(int slot);

}  // namespace romme
