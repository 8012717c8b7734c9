#pragma once
// What the local player's clicks do in a game: a click on the table with the pick under the
// pointer, and a press of a button of the action menu. The main window calls them with the
// pointer's pick and the pressed element; a stand-in that plays seat 1 by clicks calls the
// same road, so that it meets every check a player's click meets.
#include "tableview/picking.h"

namespace tableclicks {

// What a table click did.
enum class TClick {
  none,       // the table takes no click now (another seat moves, a card is on its way)
  pile,       // a pile card was posted as a pick
  selection,  // a hand card was raised into or lowered out of the game's selection
  card,       // a hand card was posted as a card move
};

// The click on the table with `pick` under the pointer: a pile card is posted as a pick,
// a hand card raised or lowered by the game's selection hook, or else posted as a card move,
// after which the table takes no further click until the next question is shown.
TClick click(glu::TPick pick);

// The press of the action menu's button `slot` (1..8): the menu closes and its answer is
// posted; false for a slot outside 1..8.
bool answer(int slot);

}  // namespace tableclicks
