// A card's arrival: the queue entry of a finished motion taken out and the card laid into its
// stack (the table view calls these when a motion ends; the stacks are the core's).
#include <cstdlib>

#include "core/central.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "platform/sys/errors.h"

namespace glu {

namespace {

using typen::TCardSlot;
using typen::TSpieler;

const central::TCardLook& look() { return central::tablelook().cards; }
bool meldtable() { return look().meldtable && look().meldtable(); }

// No queued card laid into a stack (arLay) still has its card in flight.
bool nolayinflight() {
  for (int k = 1; k <= movecount(); ++k) {
    const typen::TMoveEntry& e = movequeue()[k];
    if (e.type == arLay && stackat(e.src).slot[e.srcidx].motion.active) return false;
  }
  return true;
}

}  // namespace

void finishmove(int i) {
  sys::checkrange(i, 1, movecount(), "queue entry of glu.finishmove");
  const typen::TMoveEntry e = movequeue()[i];
  const int s = e.src, a = e.srcidx, t = e.dst, b = e.dstidx;
  // The card-down sound.
  if (t >= 7 && s != t) {
    const auto& landsound = look().landsound;
    if (!landsound || landsound(s, t, b)) central::sound().playevent(10, t, b);
  }
  // The motion recorded as the last one and stopped.
  TCardSlot& slot = stackat(s).slot[a];
  central::cg().gs.lastmotion = {slot.card, t, b, s, a};
  slot.motion.active = 0;
  slot.motion.swing = 0;
  slot.motion.path = 0;
  // Off the queue.
  unqueue(i);
}

void unqueue(int i) {
  sys::checkrange(i, 1, movecount(), "queue entry of glu.unqueue");
  for (int k = i; k < movecount(); ++k) {
    movequeue()[k] = movequeue()[k + 1];
    const typen::TMoveEntry& moved = movequeue()[k];
    if (moved.srcidx >= 1 && moved.srcidx <= typen::maxslots) stackat(moved.src).slot[moved.srcidx].motion.queuepos = k;
  }
  movequeue()[movecount()] = {};
  --movecount();
}

TLanding landcard(const typen::TMoveEntry& e, const TCardSlot& moving) {
  const int s = e.src, i = e.srcidx, j = e.dstidx;
  int t = e.dst;
  const uint8_t type = e.type;
  TLanding out;
  const typen::TCard card = moving.card;
  TSpieler& source = stackat(s);
  TCardSlot& from = source.slot[i];
  const auto& gs = central::cg().gs;
  using central::k12;
  const auto clearcard = [](TCardSlot& slot) { slot.card.rank = 0; };
  const auto setface = [&card](TCardSlot& slot) {
    slot.card.rank = card.rank;
    slot.card.suit = card.suit;
  };

  if (type == arSlide && s == kTableStack && t == kTableStack) t = -kTableStack;
  const int n = std::abs(t);

  if (type == arFaceOnly) {
    setface(stackat(t).slot[j]);
  } else if (type == arUnderStock || type == arShift) {
    TSpieler& target = stackat(t);
    setface(target.slot[j]);
    ++target.anz;
    --source.anz;
    clearcard(from);
    // The talon's last card follows onto the empty pile 12 (kind 3: from the talon).
    if (stacks()[kTableStack].anz == 0 && stacks()[13].anz == 1)
      movecard(13, 1, kTableStack, 1, true, mkTalon, arShift, 0, 0, 0);
  } else if (type == arLay || type == arDraw) {
    TSpieler& target = stackat(t);
    ++target.anz;
    bool committed = false;
    if (gs.meldview && k12().layoffpending && n == kTableStack && nolayinflight()) {
      k12().commitlayoff();
      committed = true;
    }
    if (committed || k12().layoffpending) {
      target.slot[j].card = source.hand.k[i];
    } else {
      // The moving card lands in the target slot (in every game, Jass included).
      target.slot[j].card = card;
      clearcard(from);
    }
    const int as = std::abs(s);
    if (meldtable() && as >= 1 && as <= playercount() && n == kTableStack && startstacks()[as].anz == 0) {
      if (movecount() == 0) source.anz = 0;
    } else if (as == 11 || look().landingcountsdown) {
      --source.anz;
    } else if (from.motion.curve != -1) {  // a batch marked -1 keeps the source's count
      source.anz = startstacks()[as].anz;
    }
  } else if (type == arSlide && t < 0) {
    TCardSlot& slot = stacks()[n].slot[j];
    slot.pos = startstacks()[n].slot[j].pos;
    slot.card = startstacks()[n].slot[j].card;
    if (from.motion.curve == -1) source.anz = startstacks()[std::abs(s)].anz;
    if (look().handspotsbyrules && n == 1) out = {j, cardallowedon(slot.card, stacks()[14].slot[1].card, 0)};
  } else if (type == arSlide) {
    from.pos = stackat(t).slot[j].pos;
  } else if (type == arOutAndBack) {
    // Out and back: nothing changes.
  } else if (type >= arHomeTurn && type <= arHomeBump) {
    const typen::TCardPlace& home = startstacks()[std::abs(s)].slot[i].pos;
    from.pos.turnx = home.turnx;
    from.pos.turny = home.turny;
    from.pos.turnz = home.turnz;
    if (type != arHomeTurn) {
      from.pos.x = home.x;
      from.pos.y = home.y;
      from.pos.z = type == arHomeLow ? home.z - 120 : home.z;
    }
  } else if (type >= arGather && type <= arSweep) {
    TSpieler& target = stackat(t);
    target.slot[j].card = card;
    --source.anz;
    ++target.anz;
  } else if (type == arDeal || (look().returnslayout && t < 0)) {
    TSpieler& target = stacks()[n];
    TCardSlot& slot = target.slot[j];
    slot.card = card.rank != 0 ? card : startstacks()[n].slot[j].card;
    slot.pos = startstacks()[n].slot[j].pos;
    --source.anz;
    const int as = std::abs(s);
    if (gs.meldview && as == kTableStack && k12().jokerswap && k12().jokerslot == i)
      from.card = typen::TCard::ofcell(uint32_t(k12().jokercard));
    else
      clearcard(from);
    if ((as >= 7 && as <= 11) || (as >= 15 && as <= playercount() + 14))
      ++target.anz;
    else
      target.anz = startstacks()[n].anz;
    if (n == 1) out = {j, true};
    if (as == kTableStack && gs.meldview && meldtable()) {
      k12().removemeldcard(moving.pos.meldid, moving.pos.meldplace);
      k12().writetostack();
    }
  }

  // The games' computer players hear of every card that changed its stack.
  central::notifycardmove(s, t, card);
  hovercard() = 0;
  return out;
}

}  // namespace glu
