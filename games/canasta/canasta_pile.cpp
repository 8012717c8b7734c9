// Canasta's discard pile and restart: whether the seat on turn may take the pile, and taking
// back every card the turn laid out or off.
#include <utility>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canastaki.h"

namespace canasta {

namespace {

int count(int n) { return glu::stacks()[n].anz; }

// The cards left after using the top card are enough: two or more, or fewer with a canasta.
bool enoughleft(int left, int seat) { return left >= 2 || (left >= 0 && hascanasta(seat)); }

// The seat's hand as handof reads it (no hand for a seat outside 1..6), for the counts below.
const typen::TSpieler* handstack(int seat) { return seat >= 1 && seat <= 6 ? &glu::stacks()[seat] : nullptr; }

}  // namespace

bool haspair(int seat, int rank) {
  const typen::TSpieler* h = handstack(seat);
  if (rank == 0 || !h) return false;
  int n = 0;
  for (int i = 1; i <= h->anz; ++i) n += h->slot[i].card.rank == rank ? 1 : 0;
  return n >= 2;
}

bool cantakewith(int seat, TCard t, int m) {
  if (t.rank == 0 || count(pile) == 0) return false;
  const typen::TSpieler* hand = handstack(seat);
  const int held = hand ? hand->anz : 0;
  int same = 0, wild = 0;
  for (int i = 1; i <= held; ++i) {
    same += hand->slot[i].card.rank == t.rank ? 1 : 0;
    wild += iswildcard(hand->slot[i].card) ? 1 : 0;
  }
  const int left = held - 2 + m;
  if (same >= 2 && enoughleft(left, seat)) return true;
  if (same == 1 && wild >= 1 && enoughleft(left, seat)) return true;
  const central::TMeldIds ids = sidemeldids(seat);
  THand meld;  // read up to its count
  for (int i = 0; i < ids.anz; ++i) {
    central::k12().meldinto(ids.id[i], meld);
    if (meld.anz == 0 || isredthree(meld.k[1])) continue;
    skat_1::handaddk(meld, t);
    if (!isvalidmeld(meld)) continue;
    const int rest = held + m;
    if (rest >= 2 || (rest == 1 && (hascanasta(seat) || iscanasta(meld)))) return true;
  }
  return false;
}

void frozenplan(int seat, TPlan& out) {
  clearplan(out);
  const TCard top = topdiscard();
  if (top.rank == 0 || iswildcard(top) || top.rank == typen::r3) return;
  // The two naturals of the top card's rank leave the hand with it: the first meld.
  THand rest = handof(seat);
  THand first;
  skat_1::handaddk(first, top);
  first.k[1].tag = plantagforced;
  for (int i = 1; i <= rest.anz && first.anz < 3;)
    if (rest.k[i].rank == top.rank) skat_1::handaddk(first, skat_1::removeat(rest, i));
    else ++i;
  if (first.anz < 3) return;
  // The cards left to discard from: the rest of the hand and of the pile (red threes are
  // replaced from the stock and count as cards).
  int left = rest.anz + count(pile) - 1;
  const int own = sidemeldbyrank(seat, top.rank);
  bool canasta = hascanasta(seat) || (own != 0 && meldcards(own).anz + 3 >= 7);
  plannewmeld(out, first, 0);
  // The planner's melds from the rest, judged without the minimum: the first meld counts too.
  central::TCanastaBlock& b = block();
  const int minimum = b.minpoints;
  b.minpoints = 0;
  TPlan& more = planscratch().frozenrest;
  maxplan(seat, rest, TCard{}, more, true);
  b.minpoints = minimum;
  // The planner tags each card with its place in the set it was given.
  typen::Arr<uint8_t, 1, typen::maxslots> used;
  for (int e = 1; e <= more.count; ++e) {
    THand cards;
    skat_1::hand64tohand(more.entry[e].cards, cards);
    for (int i = 1; i <= cards.anz; ++i)
      if (cards.k[i].tag >= 1 && cards.k[i].tag <= rest.anz) used[cards.k[i].tag] = 1;
    left -= cards.anz;
    canasta = canasta || iscanasta(cards);
    plannewmeld(out, cards, 0);
  }
  THand unused;
  for (int i = 1; i <= rest.anz; ++i)
    if (!used[i]) skat_1::handaddk(unused, rest.k[i]);
  rest = unused;
  // Naturals of the top card's rank and wild cards the planner left go onto the first meld
  // while two cards stay.
  THand meld = own != 0 ? meldcards(own) : THand{};
  skat_1::addall(meld, first);
  // The joker before the twos, the twos before the naturals: the most points for a card.
  for (int i = 1; i <= rest.anz; ++i)
    for (int j = rest.anz; j > i; --j)
      if (cardpoints(rest.k[j]) > cardpoints(rest.k[j - 1])) std::swap(rest.k[j], rest.k[j - 1]);
  for (int i = 1; i <= rest.anz && left > 2; ++i) {
    const TCard c = rest.k[i];
    if (c.rank != top.rank && !iswildcard(c)) continue;
    if (!validwith(meld, c)) continue;
    skat_1::handaddk(meld, c);
    THand single;
    skat_1::handofone(c, single);
    planlayoff(out, single, frozenfirstmeld, 0);
    --left;
  }
  canasta = canasta || iscanasta(meld);
  plantotals(out);
  if (left < 2 && !canasta) clearplan(out);
}

bool cantakediscard() {
  central::TCanastaBlock& b = block();
  const int seat = central::cg().gs.akspieler;
  const typen::TSpieler& p = glu::stacks()[pile];
  bool wild = false;
  for (int i = 1; i <= p.anz; ++i) wild = wild || iswildcard(p.slot[i].card);
  b.pilefrozen = wild || b.alwaysfrozen;
  b.pileway = 0;
  b.tookpile = 0;
  if (p.anz == 0) return false;
  const TCard top = topdiscard();
  if (isstopcard(top)) return false;
  if (p.anz == 1 && count(seat) == 1) return false;
  const int rest = p.anz - 1;
  if (b.pilefrozen) {
    // A frozen pile needs a natural pair of the top card's rank and a plan worth the minimum
    // that begins with the pair and the top card as the rules lay them out, and it must leave
    // a card to discard (a plan worth points alone would let a seat take a pile it cannot end
    // its turn with).
    if (!haspair(seat, top.rank) || b.pairplanpoints < 0 || b.pairplanpoints < b.minpoints) return false;
    if (!cantakewith(seat, top, rest)) return false;
    b.pileway = 1;
  } else if (activefirstmelddue()) {
    if (b.maxplanpoints < b.minpoints || !cantakewith(seat, top, rest)) return false;
    b.pileway = 2;
  } else {
    if (!cantakewith(seat, top, rest)) return false;
    b.pileway = 3;
  }
  b.pilecard = top;
  return true;
}

void undoturn() {
  central::TCanastaBlock& b = block();
  central::Tk12Container& k = central::k12();
  const int seat = central::cg().gs.akspieler;
  typen::TSpieler& hand = glu::stacks()[seat];
  typen::TSpieler& t = glu::stacks()[table];
  for (int m = 1; m <= central::maxmelds; ++m) k.closed[m] = 0;
  for (int e = b.historycount; e >= 1; --e) {
    const int m = b.history[e].meld;
    const int place = b.history[e].place;
    if (m < 1 || m > central::maxmelds || place < 1 || place > k.melds[m].anz) continue;
    const int slot = k.melds[m].k[place].tag;
    if (slot < 1 || slot > t.anz) continue;
    k.removemeldcard(m, place);
    // The meld's later cards move up a place: the entries still to undo follow them (two
    // wild cards laid off in front of a meld would otherwise take back a card of the meld).
    for (int o = 1; o < e; ++o)
      if (b.history[o].meld == m && b.history[o].place > place) --b.history[o].place;
    b.turnpoints -= cardpoints(k.tabletohand(slot, hand).card);
    // The seat holds the card again, for everybody to know.
    canastaki::observemove(5, table, hand.anz);
  }
  k.writetostack();
  gtool::sortstack(hand, 1, hand.anz, 1);
  central::view().layoutstack(hand, 0, float(hand.anz));
  central::view().layoutstack(t, 0, float(t.anz));
  if (b.turnpoints < 0) b.turnpoints = 0;
  b.historycount = 0;
  b.kartenzwang = b.forcedcopy;
}

}  // namespace canasta
