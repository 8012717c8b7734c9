#pragma once
// Picking: once a frame, before the table is drawn, the stacks pass is drawn again through a
// layer that tests its polygons against the one-pixel region under the pointer (pickhits.h,
// the hits GL selection mode would give); the names found there decide the hovered card.
//
// Selection names: card k of a seat's stack s is s x 100 + k (k 1..99); cards 100..199 of the
// human's hand (stack 1) are 2000 + k; card k of a pile p (11..17) is p x 200 + k. A pick
// decodes only names of stacks it may return (the human's hand, in Old Maid the other seats,
// and the piles 11, 12, 13) and only for a card that the stack holds; anything else counts as
// no card.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/glu.h"

namespace glu {

// The hovered hand card is the world's hovercard() (index in the human's stack; in Old Maid in
// stack pickedstack()); the pick's memory between frames is the table view state's tvs().pick
// (viewstate.h).

// The selection name of card `index` of stack `stack`.
unsigned selectionnameof(int stack, int index);

// What a selection name stands for: the stack and index, or false when the pick may not
// return it (a stack the pick never returns, or an index the stack does not hold).
struct TPickedName {
  int stack = 0, index = 0;
};
bool decodename(unsigned name, TPickedName& out);

// The choice among the hit names of one pick (the largest for the human at seat 1 outside
// Old Maid, with the Canasta meld order and hand-card priority; else the smallest).
unsigned choosename(const unsigned* names, int count);

// What the pointer rests on: a card of the human's hand (`hand`, its index in the human's
// stack; in Old Maid the index in stack `stack`), or a pile card (`stack` 11..13, `slot`).
// 0: none.
struct TPick {
  int32_t hand = 0;
  int32_t stack = 0;
  int32_t slot = 0;
};

// The selection names that the pick pass hits at window pixel (x, y) (origin at the top left),
// in the order of their hit records.
std::vector<unsigned> pickhits(int x, int y);

// The local human is on turn and may take a hand or pile card now (the pick would run,
// given a GL context to render it with).
bool humanmaypick();
// No card of the table is on its way (a flight, a glide, a shuffle, a stack moving): what lies
// under the pointer now stays there. A hover lift moves only the card the pointer rests on.
bool tablestill();

// What the pick pass draws of the seats' hands, and so what a click can find there. The pass
// draws no hand unless the human is on turn or a pile of the human's seat is asked for.
bool plainlayerdraws();
// The seats whose hands the pass draws: the human's, or, while the game lets the player draw
// from the other seats' hands, those of them it offers.
bool plainlayerseat(int seat);
// Card `index` of seat `stack` can be clicked now: the pass draws it (a hand the pass draws,
// a card the rules allow) and the pick takes its name. A stand-in that clicks for the local
// player offers only these, as the pointer finds only these.
bool clickablehandcard(int stack, int index);

// The pick at window pixel (x, y), origin at the top left. The pick it returns is also the
// hover the lift and the fading read in the next frames (hovercard(), pickedstack(), pickedslot(),
// the previous pile pick); the chip game hears the name chosen (central::IChips::pilehover),
// so that the chip pile under the pointer rises. Does nothing (and returns the old hover)
// unless the local human may act now.
TPick picktable(int x, int y);
// The window pixel (origin at the top left) at the middle of the top chip the pick names
// `name` (a chip pile the pointer lifts, central::TChipSight::pickname); false when no chip
// carries that name or no GL context is current.
bool pilescreenpos(int name, int& x, int& y);
// The hover the last pick left.
TPick currentpick();
// Canasta: the meld of pile-12 card a lies before the meld of card b (true outside Canasta).
bool meldpickfirst(int a, int b);

// Where the point (u, v) of card `index` of `stack` (fractions of its width and height from
// its lower left corner) is drawn now, in window pixels from the top left; false when the card
// is not on the table or no GL context is current. cardscreenpos: the card's centre.
bool cardscreenpoint(int stack, int index, float u, float v, float& x, float& y);
bool cardscreenpos(int stack, int index, float& x, float& y);
// cardscreenpoint for the place of slot `index` of `stack` whether a card lies there yet or
// not: where a card in flight to that slot will lie.
bool landingscreenpoint(int stack, int index, float u, float v, float& x, float& y);
// Where the point (x, y, 0) of the current model matrix is drawn across the table's view, as a
// share of its width from the left (0..1 inside it); false when no GL context is current.
bool modelscreenx(double x, double y, double& sx);
// A window pixel where a pick finds this card now (a hand card of the human, or a pile card
// the human may take), trying points over the card from its centre out; false when no point
// of the card can be picked (not the human's turn, a card the rules do not allow, covered).
// The pick state is left as it was.
bool cardpickpoint(int stack, int index, int& x, int& y);
// Pick points of several cards in one frame, as cardpickpoint finds them, drawing the pick
// pass once (at the first card that needs it); for one frame only, while the table stands.
class TPickPoints {
 public:
  TPickPoints();
  ~TPickPoints();
  bool find(int stack, int index, int& x, int& y);

 private:
  struct Pass;
  std::unique_ptr<Pass> pass_;
};

}  // namespace glu
