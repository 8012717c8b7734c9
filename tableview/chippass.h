#pragma once
// The chip pass of the table scene (tableview/chippass.cpp).
#include <deque>
#include <vector>

#include "core/outside.h"
#include "tableview/glcalls.h"

namespace glu {

// The corners and middles of a circle of n segments as the chip pass draws it: corner i at the
// turn 2 pi i / n (i = 0..n, the last one the first again), segment i's middle half a
// segment further, worked out once for each n.
struct TChipCircle {
  std::vector<float> cosine, sine;    // the corners
  std::vector<float> midcos, midsin;  // the segments' middles
  float halfcos = 1;                  // the cosine of half a segment's turn
};

// What the chip pass keeps from one pass to the next so that a frame allocates and works out
// nothing twice: the chips' sights and labels, the strip being filled, the circles by segment
// count and the segments of the chip being drawn that the eye sees.
struct TChipPassWork {
  std::vector<central::TChipSight> sights;
  std::vector<central::TChipLabel> labels;
  std::vector<TStripCorner> corners;
  std::vector<unsigned char> seen;
  // The circle of n segments (n >= 3). It stays where it is while circles of other counts are
  // added, so a pass may hold it across them.
  const TChipCircle& circle(int n);

 private:
  std::deque<TChipCircle> circles_;
};

// Draws the chips the chip game gives: mode 0 the scene with the money and name labels, 1 the
// pick (the piles the pointer lifts, each chip under its pile's name), 3 the scene's second
// layer (a hair above), 4 the mirror image in the table top, 2 their shadow volumes in the
// stencil passes. Nothing outside the chip games.
void drawchips(int mode);
// The segments of a chip's circle by the detail of the pass (0 the scene, 1 the mirror, 2 the
// shadow volumes, 3 the simplest) and the framework's 3-D quality 1..5; 48 for any other.
int chipsegments(int detail, int quality);
// The alpha of a chip's mirror image at height z (table units) by the table's "reflection="
// and "ref_weg=" values; a distance of 0 or below takes its default.
float mirroralpha(float z, int reflection, int refweg);
// The chips' brightness factor by the table's "gray=" value; 0 or below takes its default.
float chipbrightness(int gray);
// How many chips high a chip is drawn in the mirror image (0: left out). At low detail a
// column at rest is mirrored in thirds: the chip at a level that is a multiple of 3 with two
// chips above it stands for all three; the top chip and the one below it fill in what is
// left over; chips from level 26 up are left out outside the bank. Chips in a flight, fade
// or lift are drawn singly.
int mirrorheight(const central::TChipSight& c, bool lowdetail);
// A chip at rest with a chip at rest on it, not a marker, is left out of the scene when the
// simple-chip option is on, the quality is 2 or less, or, for the bank's chips, 3 or less.
bool leftoutcovered(const central::TChipSight& c, int quality, bool simple);

}  // namespace glu
