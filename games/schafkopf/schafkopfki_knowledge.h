#pragma once
// The Schafkopf computer player's knowledge: its strength and rule switches, the suit class
// of a card, the working knowledge of one seat (built before every decision from the
// knowledge the observer keeps in the Schafkopf block) inside the game's rules object for the
// shared player, the party relation, and the observer that every posted move passes through.
//
// The snapshot is one for the whole unit: every reader builds it (or relies on its caller
// having just built it) for the seat whose decision is at hand.
#include <cstdint>

#include "core/typen.h"
#include "games/trickai/trickai_game.h"

namespace schafkopfki {

using typen::TCard;
using typen::THand;

// --- strength and rule switches ---------------------------------------------------------------

// 1 "Anfänger", 2 "Normal", 3 "Profi" of the seat to move. The local human's seat counts as
// 3; in the trick phase so does a seat on the local human's side.
int strength();
// The numbered rule switches of the Schafkopf player.
bool feature(int rule);
// Rules 12 to 14 at strength 2 or 3.
bool levelfeature(int rule);

// --- cards ------------------------------------------------------------------------------------

// 6 for a trump of the current contract, else the printed suit.
int cardclass(TCard c);
// A ten or an ace.
bool ishighcard(TCard c);
// Seven to Unter.
bool islowcard(TCard c);

// The Schafkopf rules object of the shared trick-game player, with the working knowledge of
// the seat it was last built for: the counts, probability queries, lead-win chance and card
// selectors are asked of it (game().probnone(seat, cls)).
const trickai::TTrickGame& game();

// --- the working knowledge ----------------------------------------------------------------------

// Builds the snapshot for seat 1..4, or for the seat to move (0).
void buildknowledge(int seat);

// The seat that plays alone in a lone game (0 in Ramsch and in a Sauspiel with a partner).
int lonedeclarer();
// Are a and b on opposite sides as `viewer` (-1: the seat to move) knows it? In a lone game
// exactly the pairs with the lone declarer; a seat is always its own partner.
bool areopponents(int a, int b, int viewer);
bool arepartners(int a, int b, int viewer);

// --- the observer -------------------------------------------------------------------------------------

// The game's observer hook: every posted move, before the rules play it. A card move in the
// trick phase marks the voids the trick so far shows, drops played cards from the known
// ones and, while parties are hidden, reads the card as a sign of its player's party.
void observemove(int type, int res_i, int res_ii);
// The intention update for the card c just posted by the seat to move.
void updateintentions(TCard c);

}  // namespace schafkopfki
