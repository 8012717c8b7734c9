// The computer player's card preference in the running Skat game, and the routines that pick
// one card of a set, cut a set by a card, and tell who holds or has seen which card.
#include <cstdio>

#include "core/glu.h"
#include "core/gtool.h"
#include "games/skat/skat_cards.h"

namespace skat_1 {

namespace {

constexpr int seats = 3;

// The preference of winsu and winsu2; `ramschjacks`: in Ramsch two jacks rank diamonds first.
bool prefers(TCard a, TCard b, bool ramschjacks) {
  const bool ta = istrump(a), tb = istrump(b);
  if (ta != tb) return ta;
  if (ta) {
    if (a.rank == b.rank) {
      const bool reversed = ramschjacks && skat::block().skspiel.spielart == skat::tRamsch;
      return reversed ? a.suit > b.suit : a.suit < b.suit;
    }
    if (b.rank == typen::rJack) return false;
    if (a.rank == typen::rJack) return true;
    return skat::rangfolge(a) > skat::rangfolge(b);
  }
  return a.suit == b.suit && skat::rangfolge(a) > skat::rangfolge(b);
}

// The first card of a set that `better` prefers to every card before it; no card for an
// empty set.
template <class Better>
TCard firstby(const THand& set, Better better) {
  if (set.anz < 1) return TCard{};
  TCard pick = set.k[1];
  for (int i = 2; i <= set.anz; ++i)
    if (better(set.k[i], pick)) pick = set.k[i];
  return pick;
}

// Writes the cards of `set` that `keep` takes into out's cards and count.
template <class Keep>
void cut(const THand& set, THand& out, Keep keep) {
  const THand from = set;
  out.anz = 0;
  for (int i = 1; i <= from.anz; ++i)
    if (keep(from.k[i])) out.k[++out.anz] = from.k[i];
}

const THand& seathand(int seat) { return glu::stacks()[seat].hand; }

}  // namespace

void checkcard(TCard c, const std::string& tag) {
  if (c.rank >= 1 && c.rank <= 8 && c.suit >= 1 && c.suit <= 4) return;
  char values[48];
  std::snprintf(values, sizeof values, "Values t: %d f: %d", int(c.rank), int(c.suit));
  gtool::warn("ConstructError, Caller: " + tag + "\n" + values);
}

bool winsu(TCard a, TCard b) {
  checkcard(b, "winsu.uk1");
  checkcard(a, "winsu.uk2");
  return prefers(a, b, true);
}

bool winsu2(TCard a, TCard b) {
  checkcard(b, "winsu2.uk1");
  checkcard(a, "winsu2.uk2");
  return prefers(a, b, false);
}

bool isnullorramsch() {
  const int type = skat::block().skspiel.spielart;
  return type == skat::tNull || type == skat::tRamsch;
}

TCard bestcard(const THand& set) { return firstby(set, [](TCard k, TCard best) { return winsu(k, best); }); }

TCard weakestcard(const THand& set) {
  const bool fromtop = isnullorramsch();
  TCard pick = firstby(set, [fromtop](TCard k, TCard weakest) {
    return fromtop ? skat::rangfolge(k) < skat::rangfolge(weakest) : winsu(weakest, k);
  });
  if (skat::block().sk.schieberamsch) {
    // Pushing in Schieberamsch: the highest jack held goes first.
    for (int i = 1; i <= set.anz; ++i) {
      const TCard k = set.k[i];
      if (k.rank == typen::rJack && (pick.rank != typen::rJack || k.suit < pick.suit)) pick = k;
    }
  }
  return pick;
}

TCard lowestrank(const THand& set) {
  return firstby(set, [](TCard k, TCard low) { return k.rank < low.rank; });
}

TCard mostpoints(const THand& set) {
  return firstby(set, [](TCard k, TCard most) { return skat::kartenwert(k.rank) > skat::kartenwert(most.rank); });
}

TCard answercard(const THand& set, TCard c) {
  if (set.anz < 1) return TCard{};
  TCard pick = set.k[1];
  // Below c: the highest order value under the first card's.
  for (int i = 1; i <= set.anz; ++i)
    if (winsu(c, set.k[i]) && skat::rangfolge(set.k[i]) < skat::rangfolge(pick)) pick = set.k[i];
  // Any card preferred to c replaces it, then the cheapest of those.
  for (int i = 1; i <= set.anz; ++i)
    if (winsu(set.k[i], c)) pick = set.k[i];
  for (int i = 1; i <= set.anz; ++i)
    if (winsu(set.k[i], c) && skat::rangfolge(set.k[i]) < skat::rangfolge(pick)) pick = set.k[i];
  return pick;
}

void winhand(const THand& set, TCard c, THand& out) {
  checkcard(c, "winhand.kar");
  cut(set, out, [c](TCard k) { return winsu(k, c); });
}

void loosehand(const THand& set, TCard c, THand& out) {
  checkcard(c, "loosehand.kar");
  cut(set, out, [c](TCard k) { return !winsu(k, c); });
}

void beatenby(const THand& set, TCard c, THand& out) {
  checkcard(c, "loosehand.kar");
  cut(set, out, [c](TCard k) { return winsu(c, k); });
}

int countorder(const THand& set, int rank, bool below) {
  const int32_t own = skat::rangfolge(makecard(rank, typen::sClubs));
  int n = 0;
  for (int i = 1; i <= set.anz; ++i) {
    const int32_t v = skat::rangfolge(set.k[i]);
    if (below ? v < own : v > own) ++n;
  }
  return n;
}

void handunion(const THand& a, const THand& b, THand& out) {
  const THand more = b;
  out = a;
  for (int i = 1; i <= more.anz; ++i) handaddk(out, more.k[i]);
}

void unseencards(int seat, const THand& a, const THand& b, THand& out) {
  const central::TSkatBlock& blk = skat::block();
  handunion(a, b, out);
  const bool tookskat = seat == blk.sk.spieler && !blk.sk.hand;
  if (!tookskat && !blk.sk.rum) handunion(out, blk.skat, out);
}

bool opponentholds(int seat, TCard c) {
  const int declarer = skat::block().skspiel.spieler;
  if (declarer < 1 || declarer > seats) return false;  // no game declared
  if (seat != declarer) return contains(seathand(declarer), c);
  for (int other = 1; other <= seats; ++other)
    if (other != seat && contains(seathand(other), c)) return true;
  return false;
}

}  // namespace skat_1
