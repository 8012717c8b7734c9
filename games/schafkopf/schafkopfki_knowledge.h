#pragma once
// The Schafkopf computer player's knowledge: its strength and rule switches, the suit class
// of a card, the working knowledge of one seat (built before every decision from the
// knowledge the observer keeps in the Schafkopf block), the party relation, counts and
// probability queries over the unseen cards, the lead-win chance, and the observer that
// every posted move passes through.
//
// The snapshot is one for the whole unit: every reader builds it (or relies on its caller
// having just built it) for the seat whose decision is at hand.
#include <cstdint>

#include "core/typen.h"
#include "games/trickai/trickai_knowledge.h"
#include "games/trickai/trickai_prob.h"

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

// The rules the shared code of the trick-game players asks (card class, order, points,
// hand sizes, voids, the override guard).
const trickai::TRules& rules();

// --- the working knowledge ----------------------------------------------------------------------

// Builds the snapshot for seat 1..4, or for the seat to move (0).
void buildknowledge(int seat);
const trickai::TKnowledge& knowledge();

// The seat that plays alone in a lone game (0 in Ramsch and in a Sauspiel with a partner).
int lonedeclarer();
// Are a and b on opposite sides as `viewer` (-1: the seat to move) knows it? In a lone game
// exactly the pairs with the lone declarer; a seat is always its own partner.
bool areopponents(int a, int b, int viewer);
bool arepartners(int a, int b, int viewer);

// Counts of cards ranking below or above c, among the unseen cards or in a hand; only c's
// suit class with `sameclass`.
int unseenlower(TCard c, bool sameclass);
int unseenhigher(TCard c, bool sameclass);
int countlower(TCard c, const THand& h, bool sameclass);
int counthigher(TCard c, const THand& h, bool sameclass);
void higherinclass(TCard c, const THand& h, THand& out);
float avgunseenpoints();

// --- probabilities ---------------------------------------------------------------------------------

bool cardmatches(TCard c, const trickai::TQuery& q);
int countmatches(const THand& h, const trickai::TQuery& q);
float probquery(int seat, const trickai::TQuery& q, int mode);
float probnone(int seat, int cls);
float probatleastone(int seat, int cls);
float probnone_f(int seat, int cls);
float probatleastone_f(int seat, int cls);
float probvoidbuthas(int seat, int v, int w);
float probhigher(int seat, TCard c);
float problower(int seat, TCard c);
float probmorepoints(int seat, int v, TCard c);
float probfewerpoints(int seat, int v, TCard c);
float probmorepointsin(int seat, TCard c, int v);
float probfewerpointsin(int seat, TCard c, int v);
int probweight(float x);

// The chance that c, led by the seat to move, brings the trick to its side.
float probleadwins(TCard c);

// --- the observer -------------------------------------------------------------------------------------

// The game's observer hook: every posted move, before the rules play it. A card move in the
// trick phase marks the voids the trick so far shows, drops played cards from the known
// ones and, while parties are hidden, reads the card as a sign of its player's party.
void observemove(int type, int res_i, int res_ii);
// The intention update for the card c just posted by the seat to move.
void updateintentions(TCard c);

}  // namespace schafkopfki
