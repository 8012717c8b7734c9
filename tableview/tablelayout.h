#pragma once
// Where everything lies on the table: a seat's place and the fan of its hand, the places of
// all twenty stacks for the running game, player count and view, where a played card lands
// in the table centre, and the read side (a stack's place, one slot's placement) for the
// motion and the drawing. Cosmetic jitter comes from gtool::cosmeticrandom.
#include "core/typen.h"
#include "tableview/tableview.h"

namespace glu {

// Gives the stack its rest place by game, seat slot, player count and view, then fans its
// cards 1..count with fancard (computed for n cards; the open flag narrows an opponent's
// hand shown face up) and closes with pileoffsets.
void layoutstack(typen::TSpieler& stack, bool open, float n);
// The fan fields of card i of n in the stack: place, turns, bend-axis byte, fall-off, bend.
typen::TCardPlace fancard(const typen::TSpieler& stack, int i, float n);

// Lays out all twenty stacks and copies the seats into startstacks. With `start` (a new
// deal; ignored where the game keeps its stacks) the piles 12..16 are emptied, and the
// talon 11 outside a network game.
void layouttable(bool start);
// The seats and piles of the view from above and of the tutorial: the last stage of
// layouttable.
void topviewseats();

// Where a card that seat a plays lands on the table; b above 1 takes b full turns off the
// card's turn so it spins in.
typen::TCardPlace placetrickcard(int a, int b);

// The place of stack n (1..20; -1..-20 its start copy): the current place while the stack
// moves, else its rest place; in the meld view stack 12's meld of card b. Any other n gives
// a zero place and is reported once.
TTablePlace kvx_getplayerpos(int n, int b);
// A copy of slot b of stack n (negative: the start copy); in the meld view stack 12's card
// and placement from the meld table. b of 0 or less gives an empty slot.
typen::TCardSlot slotplace(int n, int b, int meldoption);
// Whether a card of stack n is drawn at its meld place: stack 12 (or its start copy) in the
// meld view while no lay-off is under way (a lay-off glides the receiving meld's cards).
bool atmeldplace(int n);

}  // namespace glu
