#pragma once
// Card drawing: one side of one card with its selection name, texture, dimming, shading,
// mirror transform, flight interpolation and lighting; the stack draw order and the faces the
// human must not see while a card travels. The stacks pass asks these for every card.
#include <cstdint>

namespace glu {

// The selection name loaded before the card's pieces is tvs().selectionname (see picking.h
// for the scheme).

// Draws one side of the card in slot `index` of `stack` (both below 0 for a free card).
// x, y, z and the turns are the card's placement relative to its stack (picture units and
// degrees); texture 0 draws an untextured sheet (white face, coloured back) in the normal
// layers and only depth in the mirror layer.
void drawcard(int texture, bool bendacross, bool backside, float x, float y, float z, float width, float height,
              float corner, float bend, float bendfalloff, float turn1, float turn2, float turn3, int stack,
              int index, bool dim);

// Position fraction a and turn fraction b of a flight at motion progress p with path flags.
struct TFlightFractions {
  float a = 0, b = 0;
};
TFlightFractions flightfractions(float progress, int32_t path);

// The stacks pass reverses its default card order for stack s (reads drawlayer and the
// pass's inner sweep).
bool reversedraworder(int s);
// Replaces `texture` by the plain face when the card in slot i of stack s must not show its
// face to the human while it travels.
void hiddenface(int s, int i, int& texture);

// The untextured colours of a card without pictures (headless or before the textures load).
constexpr float kPlainBack[3] = {0.80f, 0.42f, 0.40f};

}  // namespace glu
