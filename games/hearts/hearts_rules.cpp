// The cards of Hearts: their order, their penalty points, which may be played, who wins a
// trick and where the passed cards go.
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/hearts/hearts.h"
#include "games/trickrules/trickplay.h"

namespace hearts {

namespace {

// The order of a rank code within its suit: two 9 .. six 13, seven 14 .. ace 21.
int rankorder(int rank) {
  if (rank >= typen::r7 && rank <= typen::r9) return 13 + rank;
  if (rank >= typen::rJack && rank <= typen::rKing) return 14 + rank;
  if (rank == typen::r10) return 17;
  if (rank == typen::rAce) return 21;
  if (rank == typen::rJoker) return 22;
  return rank;
}

bool isheart(TCard c) { return c.suit == typen::sHearts; }

THand without(const THand& h, bool (*drop)(TCard)) {
  THand out;
  for (int i = 1; i <= h.anz; ++i)
    if (!drop(h.k[i])) skat_1::handaddk(out, h.k[i]);
  return out;
}

}  // namespace

central::THeartsBlock& block() { return central::gameblock<central::THeartsBlock>(central::cg().gs); }
central::TGameState& gs() { return central::cg().gs; }

TCard twoofclubs() { return skat_1::makecard(typen::r2, typen::sClubs); }
TCard queenofspades() { return skat_1::makecard(typen::rQueen, typen::sSpades); }

void sortkeys() {
  // Clubs, diamonds, spades, hearts from the top of the hand down.
  static constexpr int suitfactor[] = {0, 4, 2, 1, 3};
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 14; ++rank) {
      const int d = rankorder(rank);
      gtool::valuetab()[suit][rank] = d + 30 * suitfactor[suit];
      gtool::valuetab0()[suit][rank] = (25 - d) + 30 * suitfactor[suit];
    }
}

int rankvalue(TCard c) { return rankorder(c.rank) - 7; }

int penalty(TCard c) {
  if (isheart(c)) return 1;
  return c.sameas(queenofspades()) ? 13 : 0;
}

int penalty(const THand& h) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += penalty(h.k[i]);
  return n;
}

bool beats(TCard a, TCard b) { return a.suit == b.suit && rankorder(a.rank) > rankorder(b.rank); }

THand legalset(const THand& hand, const THand& trick, bool heartsbroken, bool firsttrick) {
  if (trick.anz == 0) {
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.k[i].sameas(twoofclubs())) {
        THand only;
        skat_1::handaddk(only, hand.k[i]);
        return only;
      }
    if (heartsbroken) return hand;
    const THand nohearts = without(hand, isheart);
    return nohearts.anz > 0 ? nohearts : hand;
  }
  const int led = trick.k[1].suit;
  THand follow;
  for (int i = 1; i <= hand.anz; ++i)
    if (hand.k[i].suit == led) skat_1::handaddk(follow, hand.k[i]);
  if (follow.anz == 0) follow = hand;
  if (!firsttrick) return follow;
  // No penalty card on the first trick; a hand holding nothing else gives its hearts, and
  // the queen only when she is all it holds.
  const THand clean = without(follow, [](TCard c) { return penalty(c) > 0; });
  if (clean.anz > 0) return clean;
  const THand noqueen = without(follow, [](TCard c) { return c.sameas(queenofspades()); });
  return noqueen.anz > 0 ? noqueen : follow;
}

bool follows(TCard a, TCard b) {
  if (b.rank == 0) return true;
  const THand& hand = block().blatt;
  for (int i = 1; i <= hand.anz; ++i)
    if (hand.k[i].suit == b.suit) return a.suit == b.suit;
  return true;
}

TCard trickwinnercard(const THand& trick) {
  const int best = trickrules::bestplace(trick, beats);
  return best > 0 ? trick.k[best] : TCard{};
}

int passdirection(int dealsplayed) {
  static constexpr int directions[] = {-1, 1, 2, 0};
  return directions[((dealsplayed % 4) + 4) % 4];
}

bool passacross() { return block().schieberichtung == 2 && passdirection(gs().gamecount) == 2; }

int seatahead(int seat, int n) { return trickrules::seatafter(seat, n, seats); }

int passtarget(int seat, int direction) {
  switch (direction) {
    case -1: return seatahead(seat, 1);
    case 1: return seatahead(seat, -1);
    case 2: return seatahead(seat, 2);
    default: return seat;
  }
}

}  // namespace hearts
