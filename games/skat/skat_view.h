#pragma once
// What the table shows of a Skat game, and the table rebuilt after loading.

namespace skat {

// The declarer's hand lies open: an open game (announcement 5) while the tricks are played
// or the game is over; the human's own stack only when `ownstack` admits it.
bool showhandopen(int stack, bool ownstack);
// The game-type picture is shown in this phase and step.
bool gametypeshown(int phase, int substep);
// The panel: the game-type picture of the running game.
void showgametype();
// The seat markers: the seat on turn while bidding and declaring, the declarer's game type
// while the tricks are played (none in Ramsch).
void updatehud();
// The table after a saved game was loaded: the hand records, the card order, the panel and
// the open trick.
void restoreview();
// The open trick's cards at the places of the seats that played them.
void layouttrick();
// The human's hand sorted as for the game type (1..4 a suit game, 11 Grand, 10 Null): a
// button of the sort panel.
void sortownhand(int type);

}  // namespace skat
