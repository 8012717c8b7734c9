// The lay-off move of the move executor: selected hand cards join a meld on the table.
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/k12container.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "platform/sys/errors.h"

namespace glu {

void amove_layoff(int s, int t, int j) {
  using central::cg;
  using central::k12;
  using typen::THand;
  auto& gs = cg().gs;
  const std::string where =
      "ERROR at amtAnlegen(" + std::to_string(s) + "->" + std::to_string(t) + "." + std::to_string(j);

  const THand sel = gs.bl.selhand;
  if (sel.anz == 0) {
    gtool::warn(where + "): cg.gs.bl.selhand.anz=0");
    return;
  }
  sys::checkrange(s, 1, typen::maxstacks, "source stack of glu.amove");
  sys::checkrange(j, 1, typen::maxslots, "meld slot of glu.amove");
  TSpieler& hand = stacks()[s];
  TSpieler& table = stacks()[kTableStack];

  // The hand slots the selection takes.
  typen::Arr<uint8_t, 1, typen::maxslots> used;
  for (int r = 1; r <= sel.anz; ++r) {
    const int slot = sel.k[r].tag;
    if (slot < 1 || slot > hand.anz || used[slot]) {
      gtool::warn(where + "): selhand slot " + std::to_string(slot));
      return;
    }
    used[slot] = 1;
  }

  // The hand's faces as the lay-off begins: the table view lands each card with the face its
  // slot held then (the hand closes up behind the cards while they fly, and a card that lands
  // after the close-up would else find another card, or none, in its old slot).
  skat::stacktohand(hand);

  const int m = table.slot[j].pos.meldid;
  const int p = table.slot[j].pos.meldplace;
  const int style = central::currenthooks().traits.meldstyle;
  const bool romme = style == central::meldsruns;
  THand newh;
  if (romme) {
    k12().legenanhand(sel, m, newh, p);
    const auto& canmeld = central::currenthooks().canmeld;
    if (newh.anz == 0 || !(canmeld && canmeld(newh))) {
      gtool::warn(where + "): isset(newh)=false");
      return;
    }
  } else if (style == central::meldsofrank) {
    k12().calegenanhand(sel, m, newh);
    const auto& isvalidmeld = central::currenthooks().validmeld;
    if (newh.anz == 0 || !(isvalidmeld && isvalidmeld(newh))) {
      gtool::warn(where + "): ismeldung(newh)=false");
      return;
    }
  } else {
    gtool::warn(where + "): no meld game " + std::to_string(cg().gameid));
    return;
  }

  // Each selected card's place in the new meld; a card of the same rank and suit that takes
  // a joker's place is matched first. Every place serves one card.
  THand placed = sel;
  THand x = newh;
  for (int r = 1; r <= sel.anz; ++r) {
    const typen::TCard w = sel.k[r];
    int q = skat_1::indexof(x, w);
    for (int k = 1; k <= x.anz; ++k)
      if (x.k[k].tag == central::layofftagjoker && x.k[k].sameas(w)) q = k;
    if (q == 0) {
      gtool::warn(where + "): card " + std::to_string(r) + " not in newh");
      return;
    }
    x.k[q].rank = 0;
    placed.k[r].tag = uint16_t(q);
  }

  const int n = sel.anz;
  const int jokerat = romme ? k12().jokerslotof(m, newh) : 0;
  int g = 0;
  int f = 0;
  for (int r = 1; r <= n; ++r) {
    const int slot = sel.k[r].tag;
    const int q = placed.k[r].tag;
    f = table.anz + r - g;
    if (romme && newh.k[q].tag == central::layofftagjoker && jokerat > 0) {
      ++g;
      f = jokerat;  // the card takes the joker's slot
    }
    typen::TCardSlot& target = table.slot[f];
    target.pos.meldid = m;
    target.pos.meldplace = q;
    if (f > table.anz) {
      target.card.rank = hand.slot[slot].card.rank;
      target.card.suit = hand.slot[slot].card.suit;
    }
    if (n == 1) shiftcardpos(s, slot, hand.anz);
    movecard(s, slot, t, f, true, mkFlight, arLay, 0, -1);
  }

  const bool comesback = k12().melds[m].anz + n > newh.anz;
  k12().preparelayoff(sel, placed, f, comesback, sel.k[1].tag, s, m, newh);

  TSpieler& mirror = startstacks()[s];
  if (k12().jokerswap) {
    movecard(kTableStack, k12().jokerslot, -s, 1, true, mkFlight, arDeal, 0, 0);
    mirror.slot[1].card = table.slot[k12().jokerslot].card;
    k12().jokercard = int32_t(newh.k[k12().jokerplace].cell());
  }

  // The hand closes up behind the cards; a joker that comes back takes slot 1.
  int gap = k12().jokerswap ? -1 : 0;
  int watched = sel.k[n].tag;
  for (int k = 1; k <= hand.anz; ++k) {
    if (used[k]) {
      ++gap;
      continue;
    }
    mirror.slot[k - gap].card = hand.slot[k].card;
    movecard(s, k, -s, k - gap, false, mkFlight, arSlide, 0, -1);
    watched = k;
  }
  mirror.anz = hand.anz - n + (k12().jokerswap ? 1 : 0);
  central::view().layoutstack(mirror, 0, float(mirror.anz));
  gs.watchsrc = int16_t(s);
  gs.watchidx = int16_t(watched);
  gs.animwait = 3;
}

}  // namespace glu
