// Canasta's discard pile and restart: whether the seat on turn may take the pile, and taking
// back every card the turn laid out or off.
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

}  // namespace

bool haspair(int seat, int rank) {
  if (rank == 0) return false;
  const THand h = handof(seat);
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += h.k[i].rank == rank ? 1 : 0;
  return n >= 2;
}

bool cantakewith(int seat, TCard t, int m) {
  if (t.rank == 0 || count(pile) == 0) return false;
  const THand h = handof(seat);
  int same = 0, wild = 0;
  for (int i = 1; i <= h.anz; ++i) {
    same += h.k[i].rank == t.rank ? 1 : 0;
    wild += iswildcard(h.k[i]) ? 1 : 0;
  }
  const int left = h.anz - 2 + m;
  if (same >= 2 && enoughleft(left, seat)) return true;
  if (same == 1 && wild >= 1 && enoughleft(left, seat)) return true;
  const THand ids = sidemelds(seat);
  for (int i = 1; i <= ids.anz; ++i) {
    THand meld = meldcards(ids.k[i].tag);
    if (meld.anz == 0 || isredthree(meld.k[1])) continue;
    skat_1::handaddk(meld, t);
    if (!isvalidmeld(meld)) continue;
    const int rest = h.anz + m;
    if (rest >= 2 || (rest == 1 && (hascanasta(seat) || iscanasta(meld)))) return true;
  }
  return false;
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
    // A frozen pile needs a natural pair of the top card's rank and a plan worth the minimum,
    // and it must leave a card to discard once the pair and the top card are melded (a plan
    // worth points alone would let a seat take a pile it cannot end its turn with).
    if (!haspair(seat, top.rank) || b.pairplanpoints < b.minpoints) return false;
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
    const TCard c = t.slot[slot].card;
    k.removemeldcard(m, place);
    // The table closes up behind the card; the melds follow their cards' slots.
    for (int i = slot; i < t.anz; ++i) t.slot[i] = t.slot[i + 1];
    t.slot[t.anz] = typen::TCardSlot{};
    --t.anz;
    for (int id = 1; id <= central::maxmelds; ++id)
      for (int i = 1; i <= k.melds[id].anz; ++i)
        if (k.melds[id].k[i].tag > slot) --k.melds[id].k[i].tag;
    typen::TCardSlot& back = hand.slot[++hand.anz];
    back = typen::TCardSlot{};
    back.card = c;
    b.turnpoints -= cardpoints(c);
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
