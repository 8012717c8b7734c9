#pragma once
// The table's stacks and the card-move queue, and the routines that start card motions.
//
// Every card on the table lies in a slot of one of twenty stacks. Cards never jump: a
// motion is asked for with movecard, which prepares it in the card's slot and appends an
// entry to the move queue; the table view runs the motions frame by frame and, when one
// ends, writes the result into the stacks and takes the entry off the queue. The mirror
// stacks `startstacks` hold the places the cards are to reach; a negative stack number in a
// motion names the mirror.
//
// Stack roles: 1 the local player's hand, 2..10 the other seats, 11 the talon, 12 the table
// (trick, melds), 13 the discard pile, 14 a copy of the last card sent onto 12, 15..20 piles
// of single games.
#include <cstdint>

#include "core/typen.h"

namespace glu {

using typen::TSpieler;

extern typen::Arr<TSpieler, 1, typen::maxstacks> stacks;
extern typen::Arr<TSpieler, 1, typen::maxstacks> startstacks;
extern int32_t playercount;  // players of the running game, set from cg.players

extern typen::Arr<typen::TMoveEntry, 1, typen::maxslots> movequeue;
extern int32_t movecount;    // entries in the queue, 0..166

// The table state: 0 none, 1 the local player may pick on the table, 2 cards move, 3 set by
// the Mau Mau rules.
enum : uint8_t { asNone = 0, asPick = 1, asAnimation = 2, asMaumau = 3 };
extern uint8_t aStatus;
extern uint8_t bjdealing;    // 1 while the Blackjack rules deal

// The table picking's result, written by the table view: the picked stack and its slot
// (0 none) and the hand card under the pointer.
extern int32_t pickedstack;
extern int32_t pickedslot;
extern int32_t hovercard;

// The stack n (1..20), or its mirror for -1..-20; anything else throws sys::RangeError.
TSpieler& stackat(int n);

// Empty stacks and mirrors, an empty queue, no pick, table state 0.
void reset_for_test();

}  // namespace glu
