// The meld planner: the new melds and lay-offs that put the most points on the table in one
// turn without leaving the seat stuck.
#include <string>

#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "games/canasta/canasta.h"

namespace canasta {

namespace {

constexpr const char* planfault = "ACHTUNG! Fehler bei Maximalpunktzahlberechnung";

THand handof64(const typen::THand64& h) {
  THand out;
  skat_1::hand64tohand(h, out);
  return out;
}

bool addentry(TPlan& p, const THand& cards, int target, int index) {
  if (p.count >= central::canastaplanentries || cards.anz > typen::maxhand64) return false;
  if (index <= 0 || index > p.count + 1) index = p.count + 1;
  for (int i = p.count; i >= index; --i) p.entry[i + 1] = p.entry[i];
  ++p.count;
  central::TCanastaPlanEntry& e = p.entry[index];
  e = {};
  skat_1::handto64(cards, e.cards);
  e.target = int16_t(target);
  e.points = int16_t(setpoints(cards));
  e.value = int16_t(meldvalue(cards, 0));
  return true;
}

// The planner's working sets: the natural cards left (h), the wild cards left (w, twos
// before jokers), and the entries it remembers. The plan is built in the caller's plan.
struct Work {
  explicit Work(TPlan& out) : plan(out) {}
  int seat = 0;
  TSideRanks side;  // the side's melds by rank (the table stays while the plan is made)
  bool pileflag = false;
  bool layoffphase = false;
  THand h, w, r;
  TPlan& plan;
  int forcedentry = 0, forced2entry = 0, threesentry = 0;
  int forcedindex = 0;  // the forced card's tag in the hand, 0 none
};

int left(const Work& k) { return k.layoffphase ? k.r.anz : k.h.anz + k.w.anz; }

bool stuck(const Work& k) {
  const int d = left(k);
  if (d >= (k.layoffphase ? 3 : 2)) return false;
  const int kept = k.pileflag ? d + glu::stacks()[pile].anz - 1 : d;
  if (k.pileflag && kept >= 2) return false;
  if (sidehascanasta(k.seat)) return false;
  // A canasta in the plan lets the seat keep a single card, not none: with no canasta on the
  // table yet, the planned melds leave a card to discard (a plan of every card would have the
  // seat take a pile whose first meld it cannot lay out).
  return !planhascanasta(k.plan) || kept < 1;
}

// A wild card goes back among the wild cards, the twos before the jokers.
void returncard(Work& k, TCard c) {
  if (c.tag == plantagforced) c.tag = uint16_t(k.forcedindex);
  if (!iswildcard(c)) {
    skat_1::handaddk(k.h, c);
    return;
  }
  int at = k.w.anz + 1;
  if (c.rank == typen::r2)
    for (int i = 1; i <= k.w.anz; ++i)
      if (k.w.k[i].rank == typen::rJoker) {
        at = i;
        break;
      }
  skat_1::insertcard(k.w, c, at);
}

// Deletes entry n; its cards go back, and the remembered entries keep pointing at theirs.
void returnentry(Work& k, int n) {
  const THand cards = handof64(k.plan.entry[n].cards);
  for (int i = 1; i <= cards.anz; ++i) returncard(k, cards.k[i]);
  plandelete(k.plan, n);
  for (int* e : {&k.forcedentry, &k.forced2entry, &k.threesentry}) {
    if (*e == n) *e = 0;
    else if (*e > n) --*e;
  }
}

// Pins the forced card in the set: the card whose tag is the forced card's.
bool pin(Work& k, THand& set) {
  for (int i = 1; i <= set.anz; ++i)
    if (k.forcedindex != 0 && set.k[i].tag == k.forcedindex) {
      set.k[i].tag = plantagforced;
      return true;
    }
  return false;
}

bool pinned(const Work& k) {
  for (int e : {k.forcedentry, k.forced2entry})
    if (e != 0) return true;
  return false;
}

void naturalmelds(Work& k, TCard f) {
  // Each rank is visited once and only its own cards leave (or come back): the counts of the
  // start hold for every rank when it is visited.
  const TRankCount count(k.h);
  // One set for every rank (takerank empties it): only its cards up to its count are read.
  THand set;
  for (int rank = typen::r7; rank <= typen::r6; ++rank) {
    if (rank == typen::r2 || count.of(rank) < 3 || k.side.of(rank) != 0) continue;
    skat_1::takerank(k.h, rank, set);
    const bool forced = f.rank == rank && pin(k, set);
    if (!addentry(k.plan, set, 0, 0)) {
      skat_1::addall(k.h, set);
      continue;
    }
    if (forced) k.forcedentry = k.plan.count;
    if (rank == typen::r3) k.threesentry = k.plan.count;
  }
}

void forcedpair(Work& k, TCard f) {
  if (f.rank == 0 || pinned(k) || skat_1::countrank(k.h, f.rank) < 2 || k.side.of(f.rank) != 0) return;
  int wild = 0;
  for (int i = 1; i <= k.h.anz && wild == 0; ++i)
    if (iswildcard(k.h.k[i])) wild = i;
  if (wild == 0) return;
  THand set;
  skat_1::handaddk(set, skat_1::removeat(k.h, wild));
  THand rank;
  skat_1::takerank(k.h, f.rank, rank);
  skat_1::addall(set, rank);
  pin(k, set);
  if (set.anz != 3 || !isvalidmeld(set)) gtool::warn(planfault);
  if (addentry(k.plan, set, 0, 0)) k.forced2entry = k.plan.count;
  else
    for (int i = 1; i <= set.anz; ++i) returncard(k, set.k[i]);
}

void takewild(Work& k) {
  for (int rank : {int(typen::r2), int(typen::rJoker)})
    for (int i = 1; i <= k.h.anz;)
      if (k.h.k[i].rank == rank) skat_1::handaddk(k.w, skat_1::removeat(k.h, i));
      else ++i;
}

void wildpairs(Work& k) {
  static constexpr int classes[3][6] = {{typen::rAce},
                                        {typen::r8, typen::r9, typen::rJack, typen::rQueen, typen::rKing, typen::r10},
                                        {typen::r7, typen::r4, typen::r5, typen::r6}};
  // A pair leaves the hand whole: the counts of the start hold for the ranks still in it.
  const TRankCount count(k.h);
  THand set;  // emptied by takerank for each pair
  for (const auto& ranks : classes)
    for (int i = 1; i <= k.h.anz;) {
      const int rank = k.h.k[i].rank;
      bool inclass = false;
      for (int r : ranks) inclass = inclass || (r != 0 && r == rank);
      if (!inclass || k.w.anz == 0 || count.of(rank) != 2 || k.side.of(rank) != 0 ||
          k.plan.count >= central::canastaplanentries) {
        ++i;
        continue;
      }
      skat_1::takerank(k.h, rank, set);
      skat_1::handaddk(set, skat_1::removeat(k.w, k.w.anz));
      addentry(k.plan, set, 0, 0);
    }
}

void spreadwild(Work& k) {
  for (int e = 1; e <= k.plan.count; ++e)
    while (k.w.anz > 0) {
      THand set = handof64(k.plan.entry[e].cards);
      skat_1::handaddk(set, k.w.k[k.w.anz]);
      if (!isvalidmeld(set)) break;
      skat_1::removeat(k.w, k.w.anz);
      skat_1::handto64(set, k.plan.entry[e].cards);
    }
}

// Takes one card out of an entry of four or more, from the last entry down; else drops the
// last entry that is not a forced one. False when nothing was left to take.
void reduce(Work& k) {
  for (int e = k.plan.count; e >= 1; --e) {
    THand set = handof64(k.plan.entry[e].cards);
    if (set.anz < 4) continue;
    for (int i = 1; i <= set.anz; ++i) {
      if (set.k[i].tag == plantagforced) continue;
      THand rest = set;
      const TCard c = skat_1::removeat(rest, i);
      if (!isvalidmeld(rest)) continue;
      skat_1::handto64(rest, k.plan.entry[e].cards);
      returncard(k, c);
      return;
    }
    if (set.k[set.anz].tag != plantagforced) gtool::warn(std::string(planfault) + " - Karte herausnehmen aus Meldung");
  }
  for (int e = k.plan.count; e >= 1; --e)
    if (e != k.forcedentry && e != k.forced2entry) {
      returnentry(k, e);
      return;
    }
  while (k.plan.count > 0) returnentry(k, k.plan.count);
}

void layoffs(Work& k) {
  k.r = k.h;
  skat_1::addall(k.r, k.w);
  k.layoffphase = true;
  const central::TMeldIds ids = sidemeldids(k.seat);
  THand meld;  // read up to its count
  for (int m = 0; m < ids.anz; ++m) {
    central::k12().meldinto(ids.id[m], meld);
    for (int i = 1; i <= k.r.anz;) {
      if (k.r.anz < 2 || stuck(k)) break;
      const TCard c = k.r.k[i];
      if (isblackthree(c) || !validwith(meld, c)) {
        ++i;
        continue;
      }
      THand single;
      skat_1::handofone(c, single);
      if (!addentry(k.plan, single, ids.id[m], 0)) {
        ++i;
        continue;
      }
      skat_1::handaddk(meld, c);
      skat_1::removeat(k.r, i);
    }
  }
  k.h = THand{};
  k.w = THand{};
  for (int i = 1; i <= k.r.anz; ++i) skat_1::handaddk(iswildcard(k.r.k[i]) ? k.w : k.h, k.r.k[i]);
  k.layoffphase = false;
}

bool forcedleft(const Work& k) {
  for (int i = 1; i <= k.h.anz; ++i)
    if (k.forcedindex != 0 && k.h.k[i].tag == k.forcedindex) return true;
  return false;
}

}  // namespace

TCard topdiscard() {
  const typen::TSpieler& s = glu::stacks()[pile];
  return s.anz > 0 ? s.slot[s.anz].card : TCard{};
}

void maxpointsplan(int seat, TPlan& out) {
  THand hand = handof(seat);
  TCard f = block().kartenzwang;
  if (glu::stacks()[pile].anz > 0) {
    f = topdiscard();
    f.tag = uint16_t(hand.anz + 1);
    skat_1::handaddk(hand, f);
  }
  maxplan(seat, hand, f, out, true);
}

void maxplan(int seat, const THand& hand, TCard f, TPlan& out, bool pileflag) {
  clearplan(out);
  Work k(out);
  k.seat = seat;
  sideranks(seat, k.side);
  k.pileflag = pileflag;
  if (f.rank == typen::r2 || f.rank == typen::r3 || f.rank == typen::rJoker) f = TCard{};
  for (int i = 1; i <= hand.anz; ++i) {
    TCard c = hand.k[i];
    c.tag = uint16_t(i);
    if (f.rank != 0 && c.sameas(f)) k.forcedindex = i;
    if (!isredthree(c)) skat_1::handaddk(k.h, c);
  }
  if (f.rank != 0 && k.forcedindex == 0) f = TCard{};
  naturalmelds(k, f);
  forcedpair(k, f);
  takewild(k);
  wildpairs(k);
  spreadwild(k);
  if (k.threesentry != 0 && k.h.anz + k.w.anz != 1) returnentry(k, k.threesentry);
  int reductions = 0;
  while (k.plan.count > 0 && stuck(k)) {
    ++reductions;
    reduce(k);
  }
  if (reductions == 0 && !pileflag) layoffs(k);
  if (f.rank != 0 && forcedleft(k)) clearplan(k.plan);
  plantotals(k.plan);
  const int minimum = firstmelddue(seat) ? block().minpoints : 0;
  if (k.plan.total < minimum) clearplan(k.plan);
  planorderlayoffs(k.plan);
}

bool planhascanasta(const TPlan& p) {
  int singles[central::maxmelds + 1] = {};
  for (int e = 1; e <= p.count; ++e) {
    const central::TCanastaPlanEntry& entry = p.entry[e];
    if (iscanasta(entry.cards)) return true;
    if (entry.cards.anz == 1 && entry.target >= 1 && entry.target <= central::maxmelds) ++singles[entry.target];
  }
  for (int m = 1; m <= central::maxmelds; ++m)
    if (singles[m] > 0 && central::k12().melds[m].anz + singles[m] >= 7) return true;
  return false;
}

void plannewmeld(TPlan& p, const THand& cards, int index) { addentry(p, cards, 0, index); }

void planlayoff(TPlan& p, const THand& cards, int target, int index) { addentry(p, cards, target, index); }

void plandelete(TPlan& p, int n) {
  if (n < 1 || n > p.count) return;
  for (int i = n; i < p.count; ++i) p.entry[i] = p.entry[i + 1];
  p.entry[p.count] = {};
  --p.count;
}

void planswap(TPlan& p, int a, int b) {
  if (a < 1 || b < 1 || a > p.count || b > p.count) return;
  std::swap(p.entry[a], p.entry[b]);
}

void clearplan(TPlan& p) {
  for (int e = 1; e <= p.count; ++e) p.entry[e] = {};
  p.count = 0;
  p.total = 0;
}

TPlanScratch& planscratch() { return central::world().part<TPlanScratch>(); }

void copyplan(TPlan& to, const TPlan& from) {
  if (&to == &from) return;
  for (int e = from.count + 1; e <= to.count; ++e) to.entry[e] = {};
  for (int e = 1; e <= from.count; ++e) to.entry[e] = from.entry[e];
  to.count = from.count;
  to.total = from.total;
}

void plantotals(TPlan& p) {
  p.total = 0;
  for (int e = 1; e <= p.count; ++e) {
    p.entry[e].points = int16_t(setpoints(p.entry[e].cards));
    p.total += p.entry[e].points;
  }
}

void planorderlayoffs(TPlan& p) {
  const auto single = [&p](int e) { return p.entry[e].cards.anz == 1 && p.entry[e].target != 0; };
  for (int i = 1; i <= p.count; ++i) {
    if (!single(i) || !iswildcard(p.entry[i].cards.k[1])) continue;
    int last = 0;
    for (int j = i + 1; j <= p.count; ++j)
      if (single(j) && !iswildcard(p.entry[j].cards.k[1]) && p.entry[j].target == p.entry[i].target) last = j;
    if (last != 0) planswap(p, i, last);
  }
}

}  // namespace canasta
