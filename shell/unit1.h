#pragma once
// The main form's unit: the small questions the whole program asks many times a frame
// (network game on, table perspective), showing the last trick, leaving a network game,
// applying the perspective option, and choosing the game whose menu opens.
//
// The predicates only read flags: no allocation, no side effects.
#include <cstdint>

namespace icardai {
class TAbstractCardAIImpl;
}

namespace Unit1 {

// The perspective field of the display options (Tglapp::perspective): 1 view from above, 2
// side view; 0 while there is no main form.

// The network's flags as central::net() answers them.
bool isnetgame();          // the host or the client flag is set
bool isnetgameorended();   // ... or the end flag
bool istopview();          // perspective 1
bool issideview();         // perspective 2
bool alwaystrue();

// Shows or hides the last-trick view; on hiding, a visible action menu becomes the current
// dialog again so that keys and clicks go to it.
void showlasttrick(bool show);
// Ends a running modal loop, hides the overlay and the information line, and closes the
// server and/or the client connection.
void leavenetgame();
// Reads the perspective selector of the display options into the perspective field and lays
// the table out again when it changed. Nothing while a card motion is awaited; during the
// tutorial the selector is disabled and forced to the side view.
void applyperspective();

// Makes `game` the current and the menu game, prepares the display options for it and opens
// its game menu. `element` is the main-menu button that chose it (0 from start-up).
void selectgame(int game, int element);

// The first card-AI object of the running program's list that plays `game`; null when none.
icardai::TAbstractCardAIImpl* getCardAIByType(int game);

}  // namespace Unit1
