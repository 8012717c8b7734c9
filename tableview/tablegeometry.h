#pragma once
// The small geometric rules the table view shares: the window's shape, the camera, the size
// of the table top, the closing shifts of a stack layout, the seat classes of the view from
// above, the hot spots over the human's hand, and the questions the stacks pass and the card
// drawing ask about a stack.
#include <cstdint>

#include "core/typen.h"
#include "tableview/tableview.h"

namespace glu {

// The window's width-to-height ratio as the framework snaps it (4:3 without a window).
float windowratio();
// The window is wider than 4:3 (its ratio above 1.3433333).
bool iswidescreen();

// Where the camera's matrix operations go: the GL model-view matrix in the program, a
// recorder in the tests.
class TMatrixSink {
 public:
  virtual ~TMatrixSink() = default;
  virtual void identity() = 0;
  virtual void translate(float x, float y, float z) = 0;
  virtual void rotate(float degrees, float x, float y, float z) = 0;
};
// Loads the camera for the current camera mode and view into `sink`.
void setcamera(TMatrixSink& sink);
// The same into the GL model-view matrix (tableview/glcamera.cpp).
void setcamera();
// The same into the GL projection matrix, which stays the current matrix.
void setcameraprojection();

// Size factor of the table top (flag: the table-top meshes rather than the felt).
float tablescale(bool flag);
// Shift and scale of the table style that follows the window shape: 16:9 -2 and 1.16,
// 16:10 or another shape -1 and 1.08, 4:3 and 5:4 0 and 1.0.
float aspectshift();
float aspectscale();

// The last step of a stack layout: the per-game shifts of the human's hand and some piles.
void pileoffsets(typen::TSpieler& stack);

// The position class of a seat in the view from above: 2 left, 3 upper left, 4 opposite (and
// the human), 5 upper right, 6 right.
int seatclass(int n);

// The element id of the hot spot over hand card n (above 54: 54; 0: none). A negative n is a
// range error.
int handspotid(int n);

// Zeroes the position part of a placement: place, turns, bend-axis byte, bend fall-off and
// bend and the six values after them. Card id and meld fields stay.
void clearplacement(typen::TCardPlace& p);

// The last-trick panel stands over the table (and no chat text of network play is shown).
bool lasttrickshown();
// The card drawing dims the cards of stack n that may not be played now.
bool dimunplayable(int n);
// Stack n is drawn as a closed pile.
bool isclosedpile(int n);
// Card b of stack a may cast a shadow: it is the top card at rest (or b is 1).
bool istopresting(int a, int b);
// The running game shows stack n's hand face up (never in the shadow-volume pass).
bool showhandopen(int n);
// The running game's seat s names its hand on its label at the showdown.
bool showdownlabel(int s);
// The place a hand is moved to when it is shown face up.
TTablePlace openhandpos(int n);

}  // namespace glu
