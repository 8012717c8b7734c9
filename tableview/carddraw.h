#pragma once
// Card drawing: one side of one card with its selection name, texture, dimming, shading,
// mirror transform, flight interpolation and lighting; the stack draw order and the faces the
// human must not see while a card travels. The stacks pass asks these for every card.
#include <cstdint>

namespace glu {

// The selection name loaded before the card's pieces is tvs().selectionname (see picking.h
// for the scheme).

// One side of one card to draw.
struct TCardDraw {
  int texture = 0;          // 0 draws an untextured sheet (white face, coloured back) in the
                            // normal layers and only depth in the mirror layer
  bool bendacross = false;  // the bend runs across the card
  bool backside = false;
  float x = 0, y = 0, z = 0;  // the placement relative to the stack, in picture units
  float width = 0, height = 0;
  float corner = 5.0f;      // the rounding of the corners
  float bend = 0, bendfalloff = 0;
  float turn1 = 0, turn2 = 0, turn3 = 0;  // degrees
  int stack = -1, index = -1;  // the slot; both below 0 for a free card
  bool dim = false;
};

// Draws one side of a card (see TCardDraw).
void drawcard(const TCardDraw& card);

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
