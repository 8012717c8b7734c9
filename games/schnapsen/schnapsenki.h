#pragma once
// The computer player of Schnapsen: its search and the requests the rules and the table make
// of it. The search itself is not built yet: these calls do nothing beyond their bookkeeping.
namespace schnapsenki {

// Forgets the running search (a new deal, or seat 1's turn begins).
void reset();
// The table asks for a search from the card at `position` of `seat`'s hand (the card the
// human points at); the rules keep the request in the game's block.
void requestsearch(int seat, int position);

}  // namespace schnapsenki
