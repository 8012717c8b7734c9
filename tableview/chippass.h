#pragma once
// The chip pass of the table scene (tableview/chippass.cpp).
#include <deque>
#include <vector>

#include "core/outside.h"
#include "tableview/chipmesh.h"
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

// A chip's upper rim that casts a shadow volume: the chip's place in the chip table's frame,
// its radius and height, the side of its volume the stencil pass counts (GL's face to cull),
// and its level and its column top's level.
struct TChipCaster {
  TChipPlace at;
  float r = 0, h = 0;
  unsigned cull = 0;
  int level = 0, toplevel = 0;
};

// A corner of a shadow volume: on the casting rim, and where the volume ends.
struct TVolumeCorner {
  float rim[3], end[3];
};

// What the chip pass keeps from one pass to the next so that a frame allocates and works out
// nothing twice: the chips' sights and labels, the strip being filled (the shadow volumes fill
// a second one, for the other side the stencil pass counts), the circles by segment count and
// the segments of the chip being drawn that the eye sees.
struct TChipPassWork {
  std::vector<central::TChipSight> sights;
  std::vector<central::TChipLabel> labels;
  std::vector<TStripCorner> corners, backcorners;
  std::vector<unsigned char> seen;
  // The shadow volumes' work: the casting rims of the column being gathered, their corners, the
  // corners sorted, and the corners of the outer bound.
  std::vector<TChipCaster> casters;
  std::vector<TVolumeCorner> volumecorners;
  std::vector<int> sorted, outline;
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
