#pragma once
// The card sheet: every card is a thin rectangle with rounded corners, bent like a card held
// in the hand, tessellated by the detail level, textured with the face crop of its picture.
// In the shadow-volume layer it records its outline instead, and the shadow volume is built
// from that outline.
#include <cstdint>

namespace glu {

class TGLCalls;

// One side of one card as the card drawing hands it to the sheet.
struct TSheetCard {
  float width = 178, height = 290;  // picture units after the size adjustments
  float corner = 5.0f;              // rounded-corner size (halved at detail level 1)
  float bend = 0, falloff = 0;
  bool across = false;    // bend and tessellate across the width
  bool backside = false;  // the back side is drawn
  bool texflip = false;   // texture and shading use 1 - u, 1 - v
  enum Texture : uint8_t { back, plainface, face } texture = back;
  int stack = 0, index = 0;
  bool resting = true;
  uint8_t motionkind = 0;
  unsigned name = 0;      // selection name
  // Colours: the shade towards the lower edge and the card alpha; in the mirror image the
  // alphas at the lower and the upper edge.
  float shade = 0, alpha = 1;
  float reflow = 0.3f, refhigh = 0.0f;
  float r = 1, g = 1, b = 1;
  // The card drawing's colour per vertex from its (possibly flipped) sheet coordinates; when
  // set it replaces the colours above.
  void (*vertexcolour)(float u, float v) = nullptr;
};

// Segments of a strip and points of a corner for this card and the current state.
int stripsegments(const TSheetCard& c);
int cornerpoints(const TSheetCard& c);
// The bend at (u, v): kind 0 x shift, 1 y shift, 2 z height.
float bendat(const TSheetCard& c, int kind, float u, float v);
// The part of the picture's width the texture shows.
void texturecrop(const TSheetCard& c, float& lo, float& hi);

// Emits the sheet for the current layer (layer 2: records the outline).
void drawsheet(const TSheetCard& c);
// After drawsheet in layer 2: the shadow volume from the recorded outline (nothing when the
// outline is empty or the model-view rotation cannot be inverted).
void shadowvolume(const TSheetCard& c);
// The outline lists (cleared by drawsheet in layer 2).
int outlinecount(int list);

// The inverse of the 3 x 3 rotation part of a column-major 4 x 4 matrix; false (and `out`
// untouched) when it is singular.
bool invertmatrix3(const double m[16], double out[9]);
// out = m x v.
void rotatevector(const double m[9], const double v[3], double out[3]);
// The shadow volumes' rule for a thing drawn with the model-view `mv` (column-major): the
// face the stencil pass culls, by whether the thing's up side (its z) turns towards the
// light's side of the eye's frame (nearer to (10, 10, 20) there), GL_FRONT or GL_BACK.
unsigned shadowcull(const double mv[16]);
// The light, at (20, 20, 40) in the eye's frame, in the frame of `mv`; false (and `l`
// untouched) when `mv` squashes that frame flat (no inverse).
bool shadowlightin(const double mv[16], double l[3]);
// For a shadow volume drawn at the current model-view matrix: turns the face culling to the
// side the stencil pass counts and gives the light in the object's own coordinates in `l`.
// False when the matrix squashes the object flat: it casts no shadow.
bool shadowlight(TGLCalls& g, double l[3]);

}  // namespace glu
