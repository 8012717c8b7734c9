#pragma once
// The frame of the table scene: drawframe issues the scene passes in their fixed order
// (background, table top and light map, mirror image through the stencil, stacks, chips,
// shadow volumes and their darkening, overlays); drawscene draws one pass. The table top's
// four styles are drawn by pass 1.
#include <cstdint>

namespace glu {

// Frame modes: 0 table, stacks, chips, overlays; 1 picking render (stacks only, plain);
// 2 with shadows; 4 with mirror image; 5 with both.
void drawframe(uint8_t mode, bool benchmark);
void drawscene(uint8_t pass, uint8_t layer, bool stencilmark, bool benchmark);

// Capability switches that respect the graphics options.
void enablecap(unsigned cap);
// Clear colour (n/99, n/99, n/99, 0).
void setbackgroundgrey(int n);
bool iscanastasideview();

// The human's own hand and what lies on it (its badge and plate) are held between the eye
// and the table: drawn in the front half of the depth range, they keep their depth order
// among themselves while the table's rim, which their lower ends reach below, cuts nothing
// out of them. heldbyeye(false) gives the whole range back.
void heldbyeye(bool on);
// The seat whose hand is held so: seat 1's, the player's own at the front of the table, also
// in a game where the player acts for other seats (Old Maid's draw from their hands), whose
// hands lie across the table like any other.
bool heldseat(int seat);

// Stencil and shadow state sequences.
void mirrorstencilon();
void mirrorstenciltest();
void mirrorstenciloff();
void shadowpassincr();
void shadowpassdecr();
void shadowmaskon();
void shadowmaskoff();
// The shadow volumes reach far below the table; below its lowest part they can only fail
// the depth test or, over the room's picture, cross it twice (they enter and leave it), so
// there they change no count. Cut there, they cost the rasteriser a fraction.
void volumesbelowtablecut(bool on);
// The lowest table part a shadow can fall on, in the table top's coordinates (its top at
// z = 0, up is +z), where the cut lies.
double lowestshadowreceiver();
// The human's held hand reaches below the table, and its volumes reach the room's picture
// beside the table's front: they are drawn whole (on), then the cut holds again (off).
void volumesuncut(bool on);
void shadowquadscreen();
void shadowquadtable();

// The stacks pass: all stacks (only = 0) or stack `only`. Until the card drawing arrives it
// draws each card as a plain sheet of the card mesh (face side light, back side dark).
void drawstacks(int only);

// Table top (pass 1): the frame, the style routines and their shapes.
struct TTablePass {
  float rs = 1, rt = 1;
  unsigned top = 0, edge = 0;
  bool plain = false, stencilmark = false, markorglow = false, lightmap = false;
};
void tabletransform();
void drawsquaretable(const TTablePass& p);
void drawroundtable(const TTablePass& p);
void drawwavetable(const TTablePass& p);
void drawovaltable(const TTablePass& p);
float wave(float x);
float waveoutline(int side, float t, float b);
void ovalpoint(int j, int n, float& c, float& s);
float railshade(float h, float b, float q);

}  // namespace glu
