// The computer player's two plans besides the planner of the most points: going out (the whole
// hand but one card, with a canasta when the side has none) and the fewest melds that reach the
// first meld's minimum after the pile was taken; and the small card-set builders they share.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "platform/sys/log.h"
#include "games/canasta/canasta.h"

namespace canasta {

namespace {

THand entryhand(const TPlan& p, int e) {
  THand h;
  skat_1::hand64tohand(p.entry[e].cards, h);
  return h;
}

void setentry(TPlan& p, int e, const THand& cards) {
  skat_1::handto64(cards, p.entry[e].cards);
  p.entry[e].points = int16_t(setpoints(cards));
  p.entry[e].value = int16_t(meldvalue(cards, 0));
}

int wildin(const THand& h) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += iswildcard(h.k[i]) ? 1 : 0;
  return n;
}

// Jokers first, then twos, until the set holds `upto` cards.
void addwild(const THand& hand, THand& out, int upto) {
  for (int rank : {int(typen::rJoker), int(typen::r2)})
    for (int i = 1; i <= hand.anz && out.anz < upto; ++i)
      if (hand.k[i].rank == rank) skat_1::handaddk(out, hand.k[i]);
}

// canastabyrank and minmeldbyrank into a set that is still empty (a new one: the planners
// make one for each try, and clearing it twice cost as much as the search).
void fillcanasta(const THand& hand, int rank, THand& out) {
  if (rank != typen::r2 && rank != typen::rJoker)
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.k[i].rank == rank) skat_1::handaddk(out, hand.k[i]);
  addwild(hand, out, 7);
}

void fillminmeld(const THand& hand, int rank, int suit, THand& out) {
  int first = 0;
  if (suit > 0)
    for (int i = 1; i <= hand.anz && first == 0; ++i)
      if (hand.k[i].rank == rank && hand.k[i].suit == suit) first = i;
  if (first != 0) skat_1::handaddk(out, hand.k[first]);
  for (int i = 1; i <= hand.anz && out.anz < 3; ++i)
    if (i != first && hand.k[i].rank == rank) skat_1::handaddk(out, hand.k[i]);
  addwild(hand, out, 3);
}

// Takes each card of the set out of h once: the card with the same tag first.
void takeout(THand& h, const THand& set) {
  for (int s = 1; s <= set.anz; ++s) {
    int at = 0;
    for (int i = 1; i <= h.anz && at == 0; ++i)
      if (h.k[i].exactly(set.k[s])) at = i;
    for (int i = 1; i <= h.anz && at == 0; ++i)
      if (h.k[i].sameas(set.k[s])) at = i;
    if (at != 0) skat_1::removeat(h, at);
  }
}

// The plan's cards all lie in the hand (each as often as planned), and how many stay.
bool planfits(const TPlan& p, THand hand, int& left) {
  bool fits = true;
  for (int e = 1; e <= p.count; ++e) {
    const THand cards = entryhand(p, e);
    for (int i = 1; i <= cards.anz; ++i) {
      int at = 0;
      for (int j = 1; j <= hand.anz && at == 0; ++j)
        if (hand.k[j].sameas(cards.k[i])) at = j;
      if (at == 0) fits = false;
      else skat_1::removeat(hand, at);
    }
  }
  left = hand.anz;
  return fits;
}

bool isnaturalrank(int rank) { return rank >= typen::r7 && rank <= typen::r6 && rank != typen::r2 && rank != typen::r3; }

// The side owns a meld of the rank, or the plan lays one out.
bool rankplanned(const TSideRanks& side, const TPlan& p, int rank) {
  if (side.of(rank) != 0) return true;
  for (int e = 1; e <= p.count; ++e)
    if (p.entry[e].target == 0 && meldrank(p.entry[e].cards) == rank) return true;
  return false;
}

void addlayoffs(TPlan& p, const THand& cards, int target, int index) {
  for (int i = 1; i <= cards.anz; ++i) {
    THand one;
    skat_1::handofone(cards.k[i], one);
    planlayoff(p, one, target, index > 0 ? index + i - 1 : 0);
  }
}

// --- the going-out plan ------------------------------------------------------------------

struct GoOut {
  GoOut(TPlan& out, const THand& hand) : h(hand), plan(out) {}
  int seat = 0;
  THand h;  // the cards still to place
  TPlan& plan;  // built in the caller's plan
  TSideRanks side;  // the side's melds by rank (the table stays while the plan is made)
  bool failed = false;
  bool lastmode = false;
  int lastid = 0, lastrank = 0;
};

// The rank with the most cards, a canasta of it laid out or laid off onto the side's meld.
void canastafirst(GoOut& k) {
  int best = 0, most = -1;
  const TRankCount count(k.h);
  for (int rank = typen::r7; rank <= typen::r6; ++rank) {
    if (!isnaturalrank(rank)) continue;
    const int n = count.of(rank) + (k.lastmode && rank == k.lastrank ? 3 : 0);
    if (n > most) {
      best = rank;
      most = n;
    }
  }
  const int target = k.lastmode && best == k.lastrank ? k.lastid : k.side.of(best);
  if (target != 0) {
    // The canasta grows out of the meld on the table: the hand's cards are laid off onto it.
    const THand meld = meldcards(target);
    THand added;
    for (int i = 1; i <= k.h.anz; ++i)
      if (k.h.k[i].rank == best) skat_1::handaddk(added, k.h.k[i]);
    THand rest = k.h;
    takeout(rest, added);
    addwild(rest, added, 7 - meld.anz);
    THand whole = meld;
    skat_1::addall(whole, added);
    if (!iscanasta(whole)) {
      k.failed = true;
      return;
    }
    addlayoffs(k.plan, added, target, 0);
    takeout(k.h, added);
    return;
  }
  THand set;
  fillcanasta(k.h, best, set);
  if (!iscanasta(set)) {
    k.failed = true;
    return;
  }
  plannewmeld(k.plan, set, 0);
  takeout(k.h, set);
}

// Melds of three of a rank, while more than three cards are left.
void groupthrees(GoOut& k, int round) {
  TRankCount count(k.h);
  // One set for every try: only its cards up to its count are read, and a new one cleared
  // for each card cost a fifth of the planner's time.
  THand set;
  for (int i = 1; i <= k.h.anz && k.h.anz > 3;) {
    const TCard c = k.h.k[i];
    if (iswildcard(c) || count.of(c.rank) < 3 || (round <= 2 && c.rank == typen::r3) ||
        rankplanned(k.side, k.plan, c.rank)) {
      ++i;
      continue;
    }
    set.anz = 0;
    fillminmeld(k.h, c.rank, 0, set);
    if (!isvalidmeld(set)) {
      ++i;
      continue;
    }
    plannewmeld(k.plan, set, 0);
    takeout(k.h, set);
    count.recount();
  }
}

// Each card that makes a planned new meld a larger valid one joins the first such meld.
void joinentries(GoOut& k) {
  for (int i = 1; i <= k.h.anz;) {
    bool joined = false;
    for (int e = 1; e <= k.plan.count && !joined; ++e) {
      if (k.plan.entry[e].target != 0 || !validwith(k.plan.entry[e].cards, k.h.k[i])) continue;
      THand cards = entryhand(k.plan, e);
      skat_1::handaddk(cards, k.h.k[i]);
      setentry(k.plan, e, cards);
      skat_1::removeat(k.h, i);
      joined = true;
    }
    if (!joined) ++i;
  }
}

// Pairs with a wild card.
void groupthreeswithwild(GoOut& k, int round) {
  TRankCount count(k.h);
  THand set;  // as in groupthrees
  for (int i = 1; i <= k.h.anz;) {
    const TCard c = k.h.k[i];
    if (iswildcard(c) || count.of(c.rank) != 2 || (round == 1 && c.rank == typen::r3) ||
        rankplanned(k.side, k.plan, c.rank)) {
      ++i;
      continue;
    }
    set.anz = 0;
    fillminmeld(k.h, c.rank, 0, set);
    if (set.anz != 3 || !isvalidmeld(set)) {
      ++i;
      continue;
    }
    plannewmeld(k.plan, set, 0);
    takeout(k.h, set);
    count.recount();
  }
}

// A pro lays the rest off onto the side's melds.
void layoffrest(GoOut& k) {
  gtool::sorthand(k.h, 1, k.h.anz, 1);
  const central::TMeldIds ids = sidemeldids(k.seat);
  THand meld;  // read up to its count
  for (int m = 0; m < ids.anz; ++m) {
    central::k12().meldinto(ids.id[m], meld);
    if (meld.anz == 0 || isredthree(meld.k[1])) continue;
    for (int i = 1; i <= k.h.anz;) {
      const TCard c = k.h.k[i];
      if (c.rank == typen::r3 || !validwith(meld, c)) {
        ++i;
        continue;
      }
      THand one;
      skat_1::handofone(c, one);
      planlayoff(k.plan, one, ids.id[m], 0);
      skat_1::handaddk(meld, c);
      skat_1::removeat(k.h, i);
    }
  }
}

bool isthreesentry(const TPlan& p, int e) { return p.entry[e].cards.anz > 0 && isblackthree(p.entry[e].cards.k[1]); }

// Black threes only go out: their melds come last.
void threeslast(TPlan& p) {
  // Nothing moves unless a threes entry stands before another one.
  bool threes = false, moves = false;
  for (int e = 1; e <= p.count && !moves; ++e) {
    if (isthreesentry(p, e)) threes = true;
    else if (threes) moves = true;
  }
  if (!moves) return;
  TPlan ordered;
  for (int pass = 0; pass < 2; ++pass)
    for (int e = 1; e <= p.count; ++e)
      if (isthreesentry(p, e) == (pass == 1)) {
        ++ordered.count;
        ordered.entry[ordered.count] = p.entry[e];
      }
  ordered.total = p.total;
  copyplan(p, ordered);
}

}  // namespace

void canastabyrank(const THand& hand, int rank, THand& out) {
  out = THand{};
  fillcanasta(hand, rank, out);
}

void minmeldbyrank(const THand& hand, int rank, int suit, THand& out) {
  out = THand{};
  fillminmeld(hand, rank, suit, out);
}

TCard cardtocanasta(const THand& meld, const THand& hand) {
  if (meld.anz == 0 || isredthree(meld.k[1])) return TCard{};
  const int rank = meldrank(meld);
  const int w = wildin(hand);
  const auto lastwild = [&hand] {
    for (int rank : {int(typen::rJoker), int(typen::r2)})
      for (int i = hand.anz; i >= 1; --i)
        if (hand.k[i].rank == rank) return hand.k[i];
    return TCard{};
  };
  if (rank == typen::rJoker) return block().wildcanastas && meld.anz + w >= 7 ? lastwild() : TCard{};
  if (rank == 0) return TCard{};
  const int n = meld.anz - wildin(meld);
  const int f = skat_1::countrank(hand, rank);
  if (n + f < 4 || meld.anz + f + w < 7) return TCard{};
  if (f > 0) return hand.k[skat_1::lastofrank(hand, rank)];
  return meld.anz < 7 ? lastwild() : TCard{};
}

void appendgroup(TRankGroups& g, const THand& cards) { insertgroup(g, cards, 0); }

void insertgroup(TRankGroups& g, const THand& cards, int index) {
  if (g.count >= central::canastaplanentries || cards.anz > typen::maxhand64) return;
  if (index <= 0 || index > g.count + 1) index = g.count + 1;
  for (int i = g.count; i >= index; --i) {
    g.cards[i + 1] = g.cards[i];
    g.points[i + 1] = g.points[i];
  }
  ++g.count;
  skat_1::handto64(cards, g.cards[index]);
  g.points[index] = setpoints(cards);
}

void rankgroups(const THand& hand, TRankGroups& out) {
  // The groups are read up to their count only: the places past it are not cleared (16 KB).
  for (int i = 1; i <= out.count; ++i) {
    out.cards[i].anz = 0;
    out.points[i] = 0;
  }
  out.count = 0;
  THand rest = hand;
  while (rest.anz > 0) {
    THand group;
    skat_1::takerank(rest, rest.k[1].rank, group);
    appendgroup(out, group);
  }
}

void sortgroups(const TRankGroups& in, TRankGroups& out) {
  int order[central::canastaplanentries];
  for (int i = 0; i < in.count; ++i) order[i] = i + 1;
  std::stable_sort(order, order + in.count, [&in](int a, int b) {
    if (in.points[a] != in.points[b]) return in.points[a] > in.points[b];
    return in.cards[a].anz < in.cards[b].anz;
  });
  if (&in != &out) {
    out.count = 0;
    for (int i = 0; i < in.count; ++i) {
      ++out.count;
      out.cards[out.count] = in.cards[order[i]];
      out.points[out.count] = in.points[order[i]];
    }
    return;
  }
  // In place: the groups move round the order's cycles, one group held aside a cycle
  // (place i + 1 takes the group of place order[i]).
  bool placed[central::canastaplanentries] = {};
  for (int i = 0; i < in.count; ++i) {
    if (placed[i]) continue;
    const typen::THand64 held = out.cards[i + 1];
    const int32_t heldpoints = out.points[i + 1];
    for (int j = i;;) {
      placed[j] = true;
      const int from = order[j] - 1;
      if (from == i) {
        out.cards[j + 1] = held;
        out.points[j + 1] = heldpoints;
        break;
      }
      out.cards[j + 1] = out.cards[from + 1];
      out.points[j + 1] = out.points[from + 1];
      j = from;
    }
  }
}

int extendmeld(THand& meld, THand& cards, int& need) {
  int taken = 0;
  while (need > 0 && cards.anz > 0) {
    THand larger = meld;
    skat_1::handaddk(larger, cards.k[1]);
    if (!isvalidmeld(larger)) break;
    meld = larger;
    need -= cardpoints(cards.k[1]);
    skat_1::removeat(cards, 1);
    ++taken;
  }
  return taken;
}

int seatstrength(int seat) {
  if (seat < 1 || seat > 6) return 2;
  return std::clamp(int(central::cg().gs.seatopt[seat][central::optstrength]), 1, 3);
}

void fertigzug(int seat, const THand& hand, TCard f, TPlan& out, bool due) {
  const central::TCanastaBlock& b = block();
  clearplan(out);
  GoOut k(out, hand);
  k.seat = seat;
  sideranks(seat, k.side);
  skat_1::tagbyindex(k.h);
  if (f.rank != 0) {
    int at = 0;
    for (int i = 1; i <= k.h.anz && at == 0; ++i)
      if (k.h.k[i].sameas(f)) at = i;
    if (at != 0) {
      TCard c = skat_1::removeat(k.h, at);
      c.tag = plantagforced;
      skat_1::insertcard(k.h, c, 1);
    }
  }
  // The meld laid out last in this turn may grow into the canasta.
  if (due && b.drawsource != stock) {
    const central::TMeldIds ids = sidemeldids(seat);
    if (ids.anz > 0) {
      const THand last = meldcards(ids.id[ids.anz - 1]);
      if (last.anz > 0 && last.k[1].rank != typen::r3) {
        k.lastmode = true;
        k.lastid = ids.id[ids.anz - 1];
        k.lastrank = meldrank(last);
      }
    }
  }
  if (!hascanasta(seat)) canastafirst(k);
  for (int round = 1; round <= 3 && k.h.anz > 1 && !k.failed; ++round) {
    groupthrees(k, round);
    if (round >= 2) joinentries(k);
    groupthreeswithwild(k, round);
  }
  if (!k.lastmode && seatstrength(seat) == 3 && !k.failed) layoffrest(k);
  for (int i = 1; i <= k.h.anz; ++i) k.failed = k.failed || k.h.k[i].tag == plantagforced;
  if (k.failed || k.h.anz > 1) clearplan(k.plan);
  threeslast(k.plan);
  int left = 0;
  if (k.plan.count > 0 && (!planfits(k.plan, hand, left) || left > 1))
    gtool::warn("ACHTUNG! Logikfehler: Fertigzug nicht konsistent mit Spielerkarten (Spieler " + std::to_string(seat) +
                ")");
  planorderlayoffs(k.plan);
  plantotals(k.plan);
  // A first meld must reach the minimum, or the turn could not end.
  if (due && b.turnpoints + k.plan.total < b.minpoints) clearplan(k.plan);
}

namespace {

// --- the minimal first meld ----------------------------------------------------------------

struct MinMeld {
  int seat = 0;
  TSideRanks side;  // the side's melds by rank (the table stays while the plan is made)
  TPlan plan;
  int need = 0;
  int target = 0;        // the plan entry the remembered rank's cards go to
  int existing = 0;      // the table's meld taken as entry 1, 0 none
  int existingcards = 0;
  int rank = 0;
};

// The trial of the first g groups: each valid one a new meld, then wild cards into them.
bool trygroups(MinMeld& k, const TRankGroups& groups, int g, THand& wild) {
  TPlan trial = k.plan;
  THand w = wild;
  int need = k.need, made = 0;
  const int first = trial.count + 1;
  for (int i = 1; i <= groups.count && made < g; ++i) {
    THand set;
    skat_1::hand64tohand(groups.cards[i], set);
    if (rankplanned(k.side, trial, set.k[1].rank)) continue;
    const bool pair = set.anz == 2 && w.anz > 0;
    if (pair) skat_1::handaddk(set, w.k[1]);
    if (!isvalidmeld(set)) continue;
    if (pair) skat_1::removeat(w, 1);
    plannewmeld(trial, set, 0);
    need -= setpoints(set);
    ++made;
  }
  for (int e = first; e <= trial.count; ++e) {
    THand cards = entryhand(trial, e);
    extendmeld(cards, w, need);
    setentry(trial, e, cards);
  }
  if (need > 0) return false;
  copyplan(k.plan, trial);
  k.need = need;
  wild = w;
  return true;
}

// The cards the plan added to the table's meld become lay-offs onto it.
void existingtolayoffs(MinMeld& k) {
  if (k.existing == 0) return;
  const THand cards = entryhand(k.plan, 1);
  THand added;
  for (int i = k.existingcards + 1; i <= cards.anz; ++i) skat_1::handaddk(added, cards.k[i]);
  plandelete(k.plan, 1);
  addlayoffs(k.plan, added, k.existing, 1);
}

// The plan keeps a card, more than one unless it makes a canasta, and reaches the minimum.
bool minmeldsound(const TPlan& p, const THand& hand, int seat, int& left, bool& fits) {
  const central::TCanastaBlock& b = block();
  fits = planfits(p, hand, left);
  return fits && left >= 1 && (left > 1 || planhascanasta(p) || hascanasta(seat)) &&
         b.turnpoints + p.total >= b.minpoints;
}

}  // namespace

namespace {

// The greedy search: the table's last meld and the forced card's meld first, then the groups
// of the hand by points. With `keepwild` the wild cards wait for the groups; with
// `jokersfirst` the jokers go before the twos.
MinMeld buildminimal(int seat, const THand& hand, TCard f, bool keepwild, bool jokersfirst) {
  const central::TCanastaBlock& b = block();
  MinMeld k;
  k.seat = seat;
  sideranks(seat, k.side);
  // The points laid out in this turn count toward the minimum already.
  k.need = b.minpoints - b.turnpoints;
  THand h = hand;
  skat_1::tagbyindex(h);
  const central::TMeldIds ids = sidemeldids(seat);
  for (int i = ids.anz - 1; i >= 0 && k.existing == 0; --i) {
    const THand m = meldcards(ids.id[i]);
    if (m.anz == 0 || isredthree(m.k[1])) continue;
    planlayoff(k.plan, m, ids.id[i], 0);
    k.existing = ids.id[i];
    k.existingcards = m.anz;
    k.target = 1;
    k.rank = meldrank(m);
  }
  if (f.rank != 0 && skat_1::indexof(h, f) != 0) {
    if (const int meld = sidemeldbyrank(seat, f.rank); meld != 0) {
      THand one;
      skat_1::handofone(h.k[skat_1::indexof(h, f)], one);
      planlayoff(k.plan, one, meld, 0);
      takeout(h, one);
      k.need -= setpoints(one);
    } else {
      THand set;
      fillminmeld(h, f.rank, f.suit, set);
      plannewmeld(k.plan, set, 0);
      takeout(h, set);
      k.target = k.plan.count;
      k.rank = f.rank;
      k.need -= setpoints(set);
    }
  }
  THand wild, same, rest;
  for (int i = 1; i <= h.anz; ++i) {
    const TCard c = h.k[i];
    if (iswildcard(c)) skat_1::handaddk(wild, c);
    else if (k.rank != 0 && c.rank == k.rank) skat_1::handaddk(same, c);
    else if (c.rank != typen::r3 && skat_1::countrank(h, c.rank) >= 2) skat_1::handaddk(rest, c);
  }
  gtool::sorthand(wild, 1, wild.anz, 1);
  if (jokersfirst) {
    THand jokers;
    skat_1::takerank(wild, typen::rJoker, jokers);
    skat_1::addall(jokers, wild);
    wild = jokers;
  }
  TRankGroups groups;
  rankgroups(rest, groups);
  sortgroups(groups, groups);
  if (k.need > 0 && k.target != 0) {
    THand cards = entryhand(k.plan, k.target);
    extendmeld(cards, same, k.need);
    if (!keepwild) extendmeld(cards, wild, k.need);
    setentry(k.plan, k.target, cards);
  }
  for (int g = 1; g <= groups.count && k.need > 0; ++g) trygroups(k, groups, g, wild);
  if (k.need > 0 && k.target != 0 && keepwild) {
    THand cards = entryhand(k.plan, k.target);
    extendmeld(cards, wild, k.need);
    setentry(k.plan, k.target, cards);
  }
  existingtolayoffs(k);
  plantotals(k.plan);
  return k;
}

// Plays a plan toward what the turn still lacks of the minimum: the planner of the most points
// on the hand as it is now.
TPlan mostforminimum(int seat, const THand& hand, TCard f) {
  central::TCanastaBlock& b = block();
  const int minimum = b.minpoints;
  b.minpoints = std::max(0, minimum - b.turnpoints);
  TPlan p;
  maxplan(seat, hand, f, p, false);
  b.minpoints = minimum;
  return p;
}

// The plan of the turn's start without the cards the turn laid out already: what is left of
// an entry is laid off onto the side's meld of its rank, or stays a meld of its own.
TPlan withoutlaid(const TPlan& p, THand hand, int seat) {
  TPlan out;
  for (int e = 1; e <= p.count; ++e) {
    const THand cards = entryhand(p, e);
    THand kept;
    for (int i = 1; i <= cards.anz; ++i)
      if (const int at = skat_1::indexof(hand, cards.k[i]); at != 0) skat_1::handaddk(kept, skat_1::removeat(hand, at));
    if (kept.anz == 0) continue;
    const int rank = meldrank(cards);
    const int meld = p.entry[e].target != 0 ? p.entry[e].target : sidemeldbyrank(seat, rank);
    if (kept.anz == cards.anz && p.entry[e].target == 0 && meld == 0) {
      plannewmeld(out, kept, 0);
    } else if (meld != 0) {
      addlayoffs(out, kept, meld, 0);
    } else if (isvalidmeld(kept)) {
      plannewmeld(out, kept, 0);
    }
  }
  plantotals(out);
  return out;
}

}  // namespace

void minzug2(int seat, const THand& hand, TCard f, TPlan& out) {
  const central::TCanastaBlock& b = block();
  MinMeld k = buildminimal(seat, hand, f, false, false);
  int left = 0;
  bool fits = true;
  const bool tried = k.plan.count > 0 || b.drawsource == pile;
  if (tried && !minmeldsound(k.plan, hand, seat, left, fits) && !fits && k.plan.count > 0)
    gtool::warn("ACHTUNG! Logikfehler: Minzug2 nicht konsistent mit Spielerkarten: Karte fehlt");
  // The wild cards spent on the first meld may be what a pair lacks, or a joker may do there
  // what two twos may not.
  for (int variant = 1; variant <= 2 && tried && !minmeldsound(k.plan, hand, seat, left, fits); ++variant)
    k = buildminimal(seat, hand, f, variant == 1, variant == 2);
  if (tried && !minmeldsound(k.plan, hand, seat, left, fits)) {
    // The plan of the turn's start reached the minimum with the top card when the pile was
    // taken; once the turn has laid cards out, the planner looks at the hand as it is now.
    k.plan = withoutlaid(b.maxplan, hand, seat);
    const bool forcedok = f.rank == 0 || skat_1::indexof(hand, f) == 0 || [&] {
      for (int e = 1; e <= k.plan.count; ++e)
        if (skat_1::indexof64(k.plan.entry[e].cards, f) != 0) return true;
      return false;
    }();
    if (!forcedok || !minmeldsound(k.plan, hand, seat, left, fits)) k.plan = mostforminimum(seat, hand, f);
    plantotals(k.plan);
    k.need = b.minpoints - b.turnpoints - k.plan.total;
    if (k.plan.count == 0 || !planfits(k.plan, hand, left)) {
      k.plan = TPlan{};
      k.need = 1;
    } else if (left < 1) {
      gtool::warn("ACHTUNG! Logikfehler: Minzug2 enthält zuviele Karten");
    } else if (left == 1 && !planhascanasta(k.plan) && !hascanasta(seat)) {
      gtool::warn("ACHTUNG! Logikfehler: Minzug2 ungültig, da er kein Canasta enthält");
    } else if (k.need > 0) {
      gtool::warn("ACHTUNG! Logikfehler: Minzug2 erfüllt nicht die Mindestpunktzahl");
    }
  }
  if (k.need > 0) {
    sys::report("MINZUG2.Logikfehler: keinen minimalen Zug gefunden");
    clearplan(out);
    return;
  }
  planorderlayoffs(k.plan);
  copyplan(out, k.plan);
}

}  // namespace canasta
