#pragma once
// What the meld table (stack 12 in meld view) adds to its cards while the card drawing draws
// them, for a game whose card look asks for it (`meldeffects`): the owner's seat on a meld's
// last card, the underlay a meld stands on in the side view, the rise of a seat's melds while
// its name label is hovered, the melds fading that the seat on turn may not lay off onto, the
// glide of the melds while a lay-off opens one of them, and the arc of the cards laid off.
#include <vector>

#include "core/tablelook.h"
#include "tableview/tableview.h"

namespace glu {

// The meld table's effects apply now (the game asks for them and the meld view is on).
bool meldeffectson();

// The meld id of slot i of stack 12 (0 when none or out of range).
int meldofslot(int i);

// The owner's seat on the last card of a meld of seats 2 and up, in the plain layer.
void meldownerlabel(const central::TCardOnTable& card, std::vector<central::TCardLabel>& labels);

// The stacks pass: slot i of stack 12 belongs to a meld the seat on turn may not lay off
// onto while the hand is in play.
bool melddimmed(int i);

// The hover level (0..1) of the seat on turn: for the human the hand card under the pointer,
// for another seat its cards under the pointer.
float meldturnhover();

// The alpha of slot i of stack 12 while the melds fade (1: no fading), with h the hover level
// of the seat on turn: a meld it may lay off onto (not dimmed) rises from 0.7 to 1 with h; a
// dimmed meld of the side of the seat before it sinks from 1 to 0.7, so that what that seat
// laid shows until the pointer goes over the hand; any other dimmed meld stays at 0.7.
float meldfadealpha(int i, bool dimmed);

// The rise of a resting meld card, 0..1, while its owner's name label is hovered (0 in the
// underlay's run). Marks the card's motion kind 4 while it is lifted (its mirror image and
// shadow stay) and back to 0 after.
float meldliftlevel(int i, bool moving, bool underlayrun);
// The lift goes along the card's y (the melds stand upright in the side view) instead of its z.
bool meldliftalongy();

// The glide of a meld card while a lay-off is pending: its stack place this frame, and for
// a card of the receiving meld its placement (x, y, z in picture units). False when the card
// does not glide (no lay-off, or the card the joker exchange replaces).
struct TMeldGlide {
  TTablePlace place{};
  bool receiving = false;  // the placement below is set
  float x = 0, y = 0, z = 0;
};
bool meldglide(int i, bool underlayrun, TMeldGlide& out);

// The card that the pending joker exchange replaces (slot i of stack 12).
bool jokerexchangecard(int i);

// How far a card laid off onto a meld rises (along its z, picture units) at the position
// fraction a of its flight from slot `fromindex` of stack `fromstack`.
float meldflightrise(int fromstack, int fromindex, int tostack, const typen::TCard& card, float a);

// The underlay below a meld standing in the side view, drawn at the card's matrix before the
// face of the meld's first card (slot i of stack 12).
bool meldunderlay(int i, bool backside);
void drawmeldunderlay(int i, float width);

}  // namespace glu
