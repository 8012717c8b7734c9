// The Skat computer player's card sets of a seat (what it may play, what follows the led
// card) and the neighbours of a card in the running game's order.
#include <algorithm>

#include "core/glu.h"
#include "games/skat/skat_cards.h"

namespace skatki {

namespace {

// The cards of `set` that follow the open trick's led card into out's cards and count;
// `fallback`: the whole set when none follows. An empty trick keeps the whole set.
void follow(const THand& set, bool fallback, THand& out) {
  const THand& trick = skat::block().stichfolge;
  THand kept = set;
  if (trick.anz >= 1) {
    const TCard led = trick.k[1];
    const int suit = skat_1::istrump(led) ? int(typen::sTrumps) : int(led.suit);
    if (skat_1::keepsuit(kept, suit) == 0 && fallback) kept = set;
  }
  out.anz = kept.anz;
  for (int i = 1; i <= kept.anz; ++i) out.k[i] = kept.k[i];
}

const THand& seathand(int seat) { return glu::stacks()[seat].hand; }

// Outside Null and Ramsch the plain suits skip the jack, which is a trump there.
bool skipsjack() { return !skat_1::isnullorramsch(); }

}  // namespace

void handlegal(const THand& set, THand& out) { follow(set, true, out); }

void seatlegal(int seat, THand& out) { follow(seathand(seat), true, out); }

void seatfollow(int seat, THand& out) { follow(seathand(seat), false, out); }

TCard nexthigher(TCard c) {
  if (!skat_1::istrump(c)) {
    int r = std::min(c.rank + 1, 8);
    if (r == typen::rJack && skipsjack()) r = typen::rQueen;
    return skat_1::makecard(r, c.suit);
  }
  if (c.rank == typen::rJack) return skat_1::makecard(typen::rJack, std::max(c.suit - 1, 1));
  // Above the trump ace come the jacks, the diamonds jack first.
  int r = c.rank + 1;
  if (r == typen::rJack) r = typen::rQueen;
  if (r > typen::rAce) return skat_1::makecard(typen::rJack, typen::sDiamonds);
  return skat_1::makecard(r, c.suit);
}

TCard nextlower(TCard c) {
  if (!skat_1::istrump(c)) {
    int r = std::max(c.rank - 1, 1);
    if (r == typen::rJack && skipsjack()) r = typen::r9;
    return skat_1::makecard(r, c.suit);
  }
  const int type = skat::block().skspiel.spielart;
  if (c.rank == typen::rJack) {
    if (c.suit < typen::sDiamonds) return skat_1::makecard(typen::rJack, c.suit + 1);
    if (type == skat::tGrand) return c;
    // Below the diamonds jack the trump suit's ace; Ramsch has no trump suit: no card.
    if (type >= skat::tClubs && type <= skat::tDiamonds) return skat_1::makecard(typen::rAce, type);
    return TCard{};
  }
  int r = c.rank - 1;
  if (r == typen::rJack) r = typen::r9;
  // Below the trump seven: no card.
  if (r < 1) return TCard{};
  return skat_1::makecard(r, c.suit);
}

}  // namespace skatki
