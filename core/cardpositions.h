#pragma once
// Card placements of the pile games: the spacing of cards along a pile, and the War and
// Blackjack rows.
namespace cardpositions {

// Offset of card n along a pile: 2n; in Blackjack closer for big shoes (1.4n with three
// packs of 52, 1.8n with two packs of 52 or with three packs of 32).
float cardspacing(int n);

// Places cards first..first+n-1 of a stack, the live slot and the mirror slot, for War and
// Blackjack. kind 6 turns dealt cards over or away; otherwise layouttype 1 is a row, 2 a
// face-down and 3 a face-up hand. `unused` is not read.
void placecards(int stack, int first, int n, int unused, int kind, int layouttype);

}  // namespace cardpositions
