#pragma once
// The Skat computer player. After the deal it evaluates every seat's hand (the evaluation
// block in the tail of the seat's hand record: planned game, strength, bid limit, Null plan,
// Grand announcements); a computer seat answers every Skat question from that block, lays two
// cards into the skat and chooses the card to play. It sees every seat's real cards and the
// skat. It has one way of playing: the seats' strength option does not change it.
#include "core/typen.h"

namespace skat_1 {

using typen::TCard;
using typen::THand;

// The evaluation block of seat 1..3 (its hand record's tail).
typen::TSkatInfo& kiinfo(int seat);
// The planned game from the values per game type: the best suit (the lower suit on equal
// values), Grand when its value is higher or reaches 14.
int choosegame(const typen::Arr<int16_t, 1, 16>& kiwert);
// The highest value a hand of that strength bids or holds: none below 103, 18 (19) below 118,
// above that the expected game value plus the strength over 115; never above the game value.
int bidlimit(int strength, int gamevalue);
// Evaluates the hand of seat 1..3 against the other two hands and the skat (block().skat).
void bidevaluation(int seat);

// The Null risk of a set: the cards that an opposing set of its suit could stay under (in
// the Null order), counted from the lowest card of each suit upwards; the first two such
// cards are noted.
struct TNullRisk {
  int risk = 0;
  TCard first, second;
};
TNullRisk nullrisk(const THand& own, const THand& a, const THand& b);

}  // namespace skat_1

namespace skatki {

using typen::TCard;
using typen::THand;

// The game core's call for a computer seat on turn: runs decide.
void aiturn();
// Answers the question open to the active seat by posting a move, or posts nothing when no
// question is open.
void decide();
// Says the seat the next doubling word (Kontra, Re, Sup, Hirsch)?
bool doubling(int seat);
// The two cards the seat wants in the skat, the first preferred.
struct TDiscard {
  TCard first, second;
};
TDiscard discard(int seat);

// The working values of one card choice.
struct TChoice {
  int seat = 0;
  int position = 2;  // 2 the seat leads, 1 it plays second, 0 third
  int p1 = 0, p2 = 0, partner = 0, declarer = 0;
  THand l;           // the legal cards (the whole hand when leading)
  THand n1, n2;      // the real hands of p1 and p2
  THand x1, x2;      // the estimated hands of p1 and p2
  TCard k1, k2, w;   // the led card, the second card (or its prediction), the winning card
  TCard m;           // the lowest legal card of p1 when playing second
  bool second = false;
  bool partnerwins = false;
  TCard c;           // the chosen card
};

// The card the seat plays to the open trick (gs.skspiel.stichpos gives the position).
TCard spielta(int seat);
// Fills the working values of a choice: the seats, the hands and the estimated hands.
TChoice prepare(int seat, int position);
// The lead in suit games and Grand.
TCard vorhand(const TChoice& ch);
// The lead in Null and Ramsch; no card when no rule chose.
TCard nulllead(const THand& l, const THand& n1, const THand& n2, int seat, int partner, int declarer);
// Following: sets ch.c.
void mithint(TChoice& ch);
// Of a set (not empty), the card that beats the fewest opposing cards.
TCard giveaway(const TChoice& ch, const THand& s);
// Of a winning set, the winning card climbed to the highest equivalent card.
TCard climb(const TChoice& ch, const THand& s);

// The cards a seat was dealt that it has not laid away: those it holds and those it played.
THand dealtcards(int seat);

}  // namespace skatki
