// Rommé's cards: the points of a card, the run order, and the tests that decide whether a set
// of cards is a meld.
#include <algorithm>

#include "core/central.h"
#include "core/gameblock.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "core/soundcontainer.h"
#include "games/romme/romme.h"

namespace romme {

namespace {


// The place of a rank in the run order: the two 1 .. the ace 13; 0 for the joker and no card.
int runplace(int rank) {
  switch (rank) {
    case typen::r7: return 6;
    case typen::r8: return 7;
    case typen::r9: return 8;
    case typen::r10: return 9;
    case typen::rJack: return 10;
    case typen::rQueen: return 11;
    case typen::rKing: return 12;
    case typen::rAce: return 13;
    default: return rank >= typen::r2 && rank <= typen::r6 ? rank - typen::r2 + 1 : 0;
  }
}

bool validcard(TCard c) { return c.suit >= 1 && c.suit <= 4 && c.rank >= 1 && c.rank <= typen::rJoker; }

// The first card of the set that is not a joker; rank 0 when there is none.
TCard firstplain(const THand& h) {
  for (int i = 1; i <= h.anz; ++i)
    if (!isjoker(h.k[i])) return h.k[i];
  return TCard{};
}

int jokers(const THand& h) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += isjoker(h.k[i]) ? 1 : 0;
  return n;
}

// getdif with the block at hand (the meld tests ask it for every pair of neighbours).
int difof(const TRommeBlock& b, TCard x, TCard y, bool first) {
  if (!validcard(x) || !validcard(y)) {
    central::cg().ailog("error: no valid cards at romme.getdif", "");
    return 0;
  }
  const bool corner = b.corner != 0;
  if (x.rank == typen::rAce && (first || corner)) {
    if (y.rank == typen::r2) return 1;
    if (y.rank == typen::r3) return 2;
  }
  if (x.rank == typen::rKing && y.rank == typen::r2 && corner) return 2;
  return b.runweight[y.suit][y.rank] - b.runweight[x.suit][x.rank];
}

// One step of a run from card i to card i+1 (1-based, n cards).
bool runstep(const TRommeBlock& b, const THand& h, int i) {
  const int n = h.anz;
  const int j = i + 1;
  const int k = std::min(i + 2, n);
  const TCard ci = h.k[i], cj = h.k[j];
  int d = difof(b, ci, cj, i == 1);
  if (isjoker(ci)) {
    // A joker first, right before a two, stands for nothing: the distance decides.
    if (!(i == 1 && cj.rank == typen::r2)) d = 1;
  } else if (isjoker(cj)) {
    if (j < n) {
      d = difof(b, ci, h.k[k], i == 1);
    } else {
      // A joker at the end stands for the card above; above an ace only around the corner.
      d = ci.rank != typen::rAce || b.corner ? 1 : 0;
    }
  }
  return d == 1 || (d == 2 && isjoker(cj));
}

}  // namespace

int players() { return std::max(2, std::min(6, int(glu::playercount()))); }

int cardpoints(TCard c) {
  const bool g = gin();
  if (isjoker(c)) return g ? 0 : block().jokervalue;
  const int place = runplace(c.rank);
  if (place == 0) return 0;
  if (place == 13) return g ? 1 : 15;
  if (place >= 9) return 10;
  return g ? place + 1 : 5;
}

int handpoints(const THand& h) {
  int sum = 0;
  for (int i = 1; i <= h.anz; ++i) sum += cardpoints(h.k[i]);
  return sum;
}

int stackpoints(int stack) {
  int sum = 0;
  const typen::TSpieler& s = glu::stacks()[stack];
  for (int i = 1; i <= s.anz; ++i) sum += cardpoints(s.slot[i].card);
  return sum;
}

int meldpointsofseat(int seat) {
  THand ids, meld;
  central::k12().meldsofseat(seat, ids);
  int sum = 0;
  for (int i = 1; i <= ids.anz; ++i) {
    central::k12().meldtohand(ids.k[i].tag, meld);
    sum += handpoints(meld);
  }
  return sum;
}

void buildweights() {
  TRommeBlock& b = block();
  const bool g = b.ginrummy != 0;
  for (int suit = 1; suit <= 4; ++suit) {
    const int base = (4 - suit) * 13;
    for (int rank = 1; rank <= 14; ++rank) {
      const int place = runplace(rank);
      int run = 53, sort = 53;
      if (place > 0) {
        run = place == 13 && g ? base - 1 : base + place;
        sort = place == 13 && g ? -suit : 4 * place - suit;
      }
      b.runweight[size_t(suit)][size_t(rank)] = run;
      b.sortweight[size_t(suit)][size_t(rank)] = b.sortbyrank ? sort : run;
      // The shared hand sort reads the same order.
      gtool::valuetab().v[suit - 1].v[rank - 1] = b.sortweight[size_t(suit)][size_t(rank)];
    }
  }
}

int runweight(TCard c) { return validcard(c) ? block().runweight[c.suit][c.rank] : 0; }
int sortweight(TCard c) { return validcard(c) ? block().sortweight[c.suit][c.rank] : 0; }

int getdif(TCard a, TCard b, bool first) { return difof(block(), a, b, first); }

bool samesuit(const THand& h) {
  const TCard f = firstplain(h);
  for (int i = 1; i <= h.anz; ++i)
    if (!isjoker(h.k[i]) && h.k[i].suit != f.suit) return false;
  return true;
}

bool isgroup(const THand& h) {
  const TCard f = firstplain(h);
  for (int i = 1; i <= h.anz; ++i)
    if (!isjoker(h.k[i]) && h.k[i].rank != f.rank) return false;
  return block().dupsuits || h.anz < 5;
}

bool isrun(const THand& h) {
  const TRommeBlock& b = block();
  for (int i = 1; i < h.anz; ++i)
    if (!runstep(b, h, i)) return false;
  return !(b.ginrummy != 0 && h.anz >= 2 && h.k[h.anz].rank == typen::rAce);
}

bool hasduplicate(const THand& h) {
  for (int i = 1; i <= h.anz; ++i)
    for (int j = i + 1; j <= h.anz; ++j)
      if (!isjoker(h.k[i]) && h.k[i].sameas(h.k[j])) return true;
  return false;
}

bool hasmeld(int seat) {
  central::TMeldIds ids;
  central::k12().meldidsofseat(seat == 0 ? gs().akspieler : seat, ids);
  return ids.anz > 0;
}

bool canmeld(const THand& h, int seat, bool needsown, bool skipminimum) {
  if (gin()) skipminimum = true;
  if (h.anz < 3 || jokers(h) > 1) return false;
  if (!skipminimum && !hasmeld(seat) && (handpoints(h) < block().minmeld || needsown)) return false;
  if (!block().dupsuits && hasduplicate(h)) return false;
  return (samesuit(h) && isrun(h)) || isgroup(h);
}

bool deadhand() {
  if (gin()) return false;
  // Asked after every move: most hands have a seat with more cards (the large card set of
  // the loose cards is made only past that test).
  for (int s = 1; s <= players(); ++s)
    if (glu::stacks()[s].anz < 1 || glu::stacks()[s].anz > 2) return false;
  THand loose;
  for (int s = 1; s <= players(); ++s) {
    const typen::TSpieler& hand = glu::stacks()[s];
    for (int i = 1; i <= hand.anz; ++i) skat_1::handaddk(loose, hand.slot[i].card);
  }
  for (const int st : {int(talon), int(pile)})
    for (int i = 1; i <= glu::stacks()[st].anz; ++i) skat_1::handaddk(loose, glu::stacks()[st].slot[i].card);
  // The meld table answers for the seat on turn: each seat with a meld is asked in its turn.
  central::Tk12Container& k = central::k12();
  const int onturn = gs().akspieler;
  bool dead = true;
  for (int s = 1; s <= players() && dead; ++s) {
    if (!hasmeld(s)) continue;
    gs().akspieler = s;
    for (int m = 1; m <= central::maxmelds && dead; ++m) {
      if (k.melds[m].anz == 0 || (k.melds[m].owner != s && !block().layoffothers)) continue;
      for (int i = 1; i <= loose.anz && dead; ++i) {
        THand one, grown;
        skat_1::handaddk(one, loose.k[i]);
        k.legenanhand(one, m, grown, 0);
        dead = grown.anz == 0;
      }
    }
  }
  gs().akspieler = onturn;
  return dead;
}

int nextseat(int seat) {
  const int s = seat == -1 ? gs().akspieler : seat;
  return s % players() + 1;
}

int prevseat(int seat) {
  const int s = seat == -1 ? gs().akspieler : seat;
  return s <= 1 ? players() : s - 1;
}

TUnseen unseenby(int seat) {
  TUnseen u;
  const auto look = [&u](const typen::TSpieler& st) {
    for (int i = 1; i <= st.anz; ++i) {
      const TCard c = st.slot[i].card;
      ++u.total;
      if (isjoker(c))
        ++u.jokers;
      else if (c.rank >= 1 && c.rank <= 14 && c.suit >= 1 && c.suit <= 4)
        ++u.count[c.rank][c.suit];
    }
  };
  for (int s = 1; s <= players(); ++s)
    if (s != seat) look(glu::stacks()[s]);
  look(glu::stacks()[talon]);
  return u;
}

double cardchance(const TUnseen& u, int suit, int rank, int excluded, bool jokerused, int excluded2) {
  int match = jokerused ? 0 : u.jokers;
  for (int s = 1; s <= 4; ++s) {
    if ((suit != 0 && s != suit) || (excluded != 0 && s == excluded) || (excluded2 != 0 && s == excluded2)) continue;
    if (rank != 0) {
      if (rank >= 1 && rank <= 14) match += u.count[rank][s];
      continue;
    }
    for (int r = 1; r <= 14; ++r) match += u.count[r][s];
  }
  return u.total == 0 ? 0.0 : double(match) / double(u.total);
}

double cardchance(int suit, int rank, int excluded, bool jokerused, int seat, int excluded2) {
  return cardchance(unseenby(seat), suit, rank, excluded, jokerused, excluded2);
}

void comment(int kind) {
  if (kind < 1 || kind > 3 || !central::soundcontainer()) return;
  // (rating, low, high) of the remark, Rommé's and Gin Rummy's.
  static constexpr int values[2][3][3] = {{{95, 3, 3}, {90, 3, 1}, {80, 2, 1}}, {{63, 3, 3}, {63, 3, 1}, {57, 2, 1}}};
  const auto& v = values[gin() ? 1 : 0][kind - 1];
  central::soundcontainer()->comment(gs().akspieler, 0, v[1], v[2], v[0]);
}

}  // namespace romme
