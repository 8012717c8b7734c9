#pragma once
// The Jass computer player: it declares its highest Weis and shows every one, chooses a trump
// suit or pushes, and plays a card by a one-trick search over the real hands when a points
// target may be reached, else by a few rules of thumb (a random lead, smearing a fat card
// into the partner's trick, the cheapest winner, the cheapest card). A beginner plays a random
// legal card in about 30 % of its turns; seat 3, the human's partner, always plays strong.
#include <string>

#include "core/typen.h"

namespace jassski {

// One decision of the seat on turn, posted as a move.
void aiturn();
// The trump suit 1..4 for the seat's hand, or 255 to push (only when pushing is allowed).
int choosetrump(int seat, bool pushallowed);
// The place in the hand of a card that reaches the points target this trick, or 0.
int findwinningcard();
// The points the seat's team takes from the open trick when every seat still to play
// plays its best (the own team most, the others least); `seat` played the last card. The
// trick is changed during the search and restored.
int searchtrick(int seat, int active, int& calls);
// Would the seat's legal cards take the open trick?
bool canbeat(int seat);
// The legal card with the fewest points that takes the trick (non-trumps first), or 0.
int winningcard();
// The legal card with the fewest points (non-trumps first).
int cheapestcard();
// The card heuristics: posts the card.
void choosecard();
// "Spieler " + the seat on turn + " " + text to the program log.
void log(const std::string& text);

}  // namespace jassski
