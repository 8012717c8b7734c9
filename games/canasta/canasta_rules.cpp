// Canasta's cards, melds and sides, and the score of a hand.
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "games/canasta/canasta.h"

namespace canasta {

// --- cards -------------------------------------------------------------------------------

int cardpoints(TCard c) {
  switch (c.rank) {
    case typen::r7:
    case typen::r3:
    case typen::r4:
    case typen::r5:
    case typen::r6:
      return 5;
    case typen::r8:
    case typen::r9:
    case typen::rJack:
    case typen::rQueen:
    case typen::rKing:
    case typen::r10:
      return 10;
    case typen::rAce:
    case typen::r2:
      return 20;
    case typen::rJoker:
      return block().jokervalue;
    default:
      return 0;
  }
}

// --- card sets ---------------------------------------------------------------------------

namespace {

// What the set tests read of a run of cards: the wild cards, the first natural rank, and
// whether every natural card has that rank. One pass; the tests below take THand and THand64
// sets and the melds on the table alike. A run is read in place through `at(i)`, its card
// i (0 the first): a set's array, a meld's cards in their table slots, a set with one more
// card behind it; nothing is copied.
struct Facts {
  int n = 0, w = 0, first = 0;
  bool natsame = true;
};

template <class At>
Facts factsof(const At& at, int n) {
  Facts f;
  f.n = n;
  for (int i = 0; i < n; ++i) {
    const TCard c = at(i);
    if (iswildcard(c)) {
      ++f.w;
    } else if (f.first == 0) {
      f.first = c.rank;
    } else if (c.rank != f.first) {
      f.natsame = false;
    }
  }
  return f;
}

// The cards of a plain array.
struct ArrayRun {
  const TCard* c;
  TCard operator()(int i) const { return c[i]; }
};

// The cards of a set with card `extra` behind its n cards.
struct PlusOneRun {
  const TCard* c;
  int n;
  TCard extra;
  TCard operator()(int i) const { return i < n ? c[i] : extra; }
};

// Meld m of the table: its cards in their slots of the table's stack.
struct TableRun {
  const typen::THand64& meld;
  const typen::TSpieler& t;
  TCard operator()(int i) const { return t.slot[meld.k[i + 1].tag].card; }
};

Facts factsof(const TCard* c, int n) { return factsof(ArrayRun{c}, n); }

bool factssamerank(const Facts& f) {
  if (block().wildcanastas && f.n > 0 && double(f.w) >= double(f.n) / 2.0) return f.w == f.n;
  return f.natsame;
}

template <class At>
bool validrun(const At& c, const Facts& f) {
  const int n = f.n, w = f.w;
  const bool ordinary = (double(n) / 2.0 > double(w) || n - w >= 2) && n >= 3 && w <= 3 && f.first != typen::r3;
  const bool redthrees = w == 0 && n >= 1 && isredthree(c(0)) && isredthree(c(n - 1));
  const bool blackthrees = w == 0 && n >= 3 && isblackthree(c(0)) && isblackthree(c(1)) && isblackthree(c(n - 1));
  if ((ordinary || redthrees || blackthrees) && factssamerank(f)) return true;
  return block().wildcanastas && n > 0 && w == n && w >= 3 && factssamerank(f);
}

bool validrun(const TCard* c, const Facts& f) { return validrun(ArrayRun{c}, f); }

template <class At>
int rankofrun(const At& c, int n) {
  const Facts f = factsof(c, n);
  if (!validrun(c, f)) return 0;
  if (block().wildcanastas && f.w == n) return typen::rJoker;
  return f.first;
}

int rankofrun(const TCard* c, int n) { return rankofrun(ArrayRun{c}, n); }

template <class At>
bool canastarun(const At& c, int n) {
  return n >= 7 && validrun(c, factsof(c, n));
}

bool canastarun(const TCard* c, int n) { return canastarun(ArrayRun{c}, n); }

// The cards of a set as a plain run (a count past the set's array throws, as reading it would).
template <class H>
const TCard* runof(const H& h) {
  if (h.anz > decltype(h.k)::hi) (void)h.k[h.anz];
  return &h.k[1];
}

// Meld m of the table as a run (m > 0).
TableRun tablemeld(int m) { return TableRun{central::k12().melds[m], glu::stacks()[table]}; }

}  // namespace

void TRankCount::recount() {
  for (int& c : n_) c = 0;
  for (int i = 1; i <= h_.anz; ++i)
    if (h_.k[i].rank < 16) ++n_[h_.k[i].rank];
}

int TRankCount::of(int rank) const { return rank >= 0 && rank < 16 ? n_[rank] : skat_1::countrank(h_, rank); }

namespace {

template <class H>
int pointsof(const H& h) {
  if (h.anz > 0 && isredthree(h.k[1])) return 0;
  int sum = 0;
  for (int i = 1; i <= h.anz; ++i) sum += cardpoints(h.k[i]);
  return sum;
}

}  // namespace

int setpoints(const THand& h) { return pointsof(h); }

int setpoints(const typen::THand64& h) { return pointsof(h); }

bool samerank(const THand& h) { return factssamerank(factsof(runof(h), h.anz)); }

int firstnaturalrank(const THand& h) {
  for (int i = 1; i <= h.anz; ++i)
    if (!iswildcard(h.k[i])) return h.k[i].rank;
  return 0;
}

bool isvalidmeld(const THand& h, int) { return validrun(runof(h), factsof(runof(h), h.anz)); }

bool validwith(const typen::THand64& h, TCard c) {
  const PlusOneRun run{runof(h), h.anz, c};
  return validrun(run, factsof(run, h.anz + 1));
}

bool validwith(const THand& h, TCard c) {
  const PlusOneRun run{runof(h), h.anz, c};
  return validrun(run, factsof(run, h.anz + 1));
}

int meldrank(const THand& h) { return rankofrun(runof(h), h.anz); }
int meldrank(const typen::THand64& h) { return rankofrun(runof(h), h.anz); }

bool iscanasta(const THand& h) { return canastarun(runof(h), h.anz); }
bool iscanasta(const typen::THand64& h) { return canastarun(runof(h), h.anz); }

int tablemeldrank(int m) {
  if (m <= 0) return 0;
  const TableRun run = tablemeld(m);
  return rankofrun(run, run.meld.anz);
}

THand meldcards(int m) { return central::k12().meldhand(m); }

bool meldiscanasta(int m) {
  // A canasta holds seven cards or more: a smaller meld is not read.
  if (m <= 0 || central::k12().melds[m].anz < 7) return false;
  const TableRun run = tablemeld(m);
  return canastarun(run, run.meld.anz);
}

// --- seats and sides ---------------------------------------------------------------------

int playercount() { return glu::playercount(); }

int sideof(int seat) {
  if (seat < 1 || seat > 6) return seat;
  return teammode() ? block().team[seat] : seat;
}

bool sameteam(int a, int b) {
  if (teammode() && a >= 1 && a <= 6 && b >= 1 && b <= 6) return block().team[a] == block().team[b];
  return a == b;
}

THand sidemelds(int seat) {
  THand ids;
  central::k12().meldsofteam(seat, ids);
  return ids;
}

// The ids of the side's melds as the meld table's meldidsofteam answers them under Canasta's
// rules (the seat's own melds, or its team's), read without asking the game's records for
// the rules each time: the planners ask for them in their inner loops.
central::TMeldIds sidemeldids(int seat) {
  const central::Tk12Container& k = central::k12();
  central::TMeldIds out;
  out.anz = 0;
  const auto add = [&out](int id) { out.id[out.anz++] = uint8_t(id); };
  if (!teammode()) {
    if (seat == 1 || sameteam(1, seat)) {
      for (int m = 1; m <= k.count1; ++m) add(m);
      return out;
    }
    for (int m = central::ownmelds + 1; m <= central::ownmelds + k.count2; ++m)
      if (k.melds[m].owner == seat) add(m);
    return out;
  }
  const central::TCanastaBlock& b = block();
  const auto teamof = [&b](int s) { return s >= 1 && s <= 6 ? int(b.team[s]) : -1; };
  const int t = teamof(seat);
  if (teamof(1) == t)
    for (int m = 1; m <= k.count1; ++m) add(m);
  for (int m = central::ownmelds + 1; m <= central::ownmelds + k.count2; ++m)
    if (teamof(k.melds[m].owner) == t) add(m);
  return out;
}

int meldsize(int m) { return m <= 0 ? 0 : central::k12().melds[m].anz; }

bool hascanasta(int seat) {
  const int side = sideof(seat);
  if (side < 1 || side > 6) return false;
  central::TCanastaBlock& b = block();
  b.sidecanasta[side] = 0;
  const central::TMeldIds ids = sidemeldids(seat);
  for (int i = 0; i < ids.anz; ++i)
    if (meldiscanasta(ids.id[i])) b.sidecanasta[side] = 1;
  return b.sidecanasta[side] != 0;
}

bool firstmelddue(int seat) {
  const int side = sideof(seat);
  return side >= 1 && side <= 6 && block().firstmeld[side] == 0;
}

bool activefirstmelddue() { return firstmelddue(central::cg().gs.akspieler); }

void sideranks(int seat, TSideRanks& out) {
  out = TSideRanks{};
  const central::TMeldIds ids = sidemeldids(seat);
  // The last meld of a rank answers, as the scan of sidemeldbyrank found it.
  for (int i = 0; i < ids.anz; ++i) out.meld[tablemeldrank(ids.id[i])] = ids.id[i];
}

int sidemeldbyrank(int seat, int rank) {
  if (rank == typen::r3) return 0;
  TSideRanks side;
  sideranks(seat, side);
  return side.of(rank);
}

bool sidehasrank(int seat, int rank) { return sidemeldbyrank(seat, rank) != 0; }

THand handof(int seat) {
  THand h;
  if (seat < 1 || seat > 6) return h;
  const typen::TSpieler& s = glu::stacks()[seat];
  for (int i = 1; i <= s.anz; ++i) {
    TCard c = s.slot[i].card;
    c.tag = uint16_t(i);
    skat_1::handaddk(h, c);
  }
  return h;
}

bool canmeld(const THand& h, int seat) {
  if (seat == 0) seat = central::cg().gs.akspieler;
  if (!isvalidmeld(h)) return false;
  const int left = (seat >= 1 && seat <= 6 ? glu::stacks()[seat].anz : 0) - h.anz;
  // Black threes only go out.
  if (isblackthree(h.k[1]) && left > 1) return false;
  // A computer seat keeps a card to discard unless its side has a canasta.
  if (seat != 1 && left <= 1 && !hascanasta(seat)) return false;
  // A second meld of a rank the side owns is a lay-off.
  return !sidehasrank(seat, meldrank(h));
}

// --- scoring -----------------------------------------------------------------------------

int meldvalue(const THand& meld, int mode) {
  const central::TCanastaBlock& b = block();
  int value = 0;
  if (meld.anz > 0 && isredthree(meld.k[1])) {
    if (mode == 0 || mode == 2) value = meld.anz >= 4 ? b.fourredbonus : meld.anz * b.redthreebonus;
    return value;
  }
  if (mode == 0 || mode == 1) value += setpoints(meld);
  if ((mode == 0 || mode == 3) && iscanasta(meld)) {
    const int w = factsof(runof(meld), meld.anz).w;
    value += w == meld.anz ? b.wildbonus : w == 0 ? b.naturalbonus : b.mixedbonus;
  }
  return value;
}

int outbonus(int seat) {
  const central::TCanastaBlock& b = block();
  if (b.outseat == 0 || !sameteam(b.outseat, seat)) return 0;
  return b.outconcealed ? b.concealedbonus : b.outbonus;
}

namespace {

// The hand cards of the seat's side: both partners' in team play.
int handpoints(int seat) {
  if (!teammode()) return setpoints(handof(seat));
  int sum = 0;
  for (int s = 1; s <= playercount() && s <= 6; ++s)
    if (sameteam(s, seat)) sum += setpoints(handof(s));
  return sum;
}

void part(std::string& text, const char* key, int value) {
  if (value != 0) text += ", " + central::linktext(key) + " " + std::to_string(value);
}

}  // namespace

int scoreside(int seat, std::string& text) {
  const central::TCanastaBlock& b = block();
  const int bonus = outbonus(seat);
  const bool negative = b.negativewithout && !hascanasta(seat);
  const THand ids = sidemelds(seat);
  int laid = 0, canastas = 0;
  for (int i = 1; i <= ids.anz; ++i) {
    const THand m = meldcards(ids.k[i].tag);
    laid += negative ? -meldvalue(m, 1) : meldvalue(m, 1);
    canastas += meldvalue(m, 3);
  }
  int threes = 0;
  for (int i = 1; i <= ids.anz; ++i) {
    const int t = meldvalue(meldcards(ids.k[i].tag), 2);
    threes += laid == 0 && !b.redalwayspositive ? -t : t;
  }
  const int hand = handpoints(seat);
  const int total = laid + threes - hand + canastas + bonus;
  text = std::to_string(total) + " " + central::linktext("f_canasta_punkte") + " (" +
         central::linktext("f_canasta_hand") + (hand == 0 ? " 0" : " -" + std::to_string(hand));
  part(text, "f_canasta_ausgelegt", laid);
  part(text, "f_canasta_canasta", canastas);
  part(text, "f_canasta_dreier", threes);
  part(text, b.outconcealed && b.outseat != 0 && sameteam(b.outseat, seat) ? "f_canasta_handausmachen" : "f_canasta_fertigmachen",
       bonus);
  text += ")";
  return total;
}

bool showhandopen(int stack) {
  const central::TGameState& g = central::cg().gs;
  return stack != 1 && g.substep == 10 && g.phase != central::kPhaseDeal && g.phase != phPile;
}

}  // namespace canasta
