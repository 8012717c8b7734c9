// Card motions that end at once (see core/instantmotions.h).
#include "core/instantmotions.h"

#include <cstdlib>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "core/outside.h"

namespace glu {

namespace {

// A queued card and the face it left its slot with (as its cell: the arrays of a batch are
// left unset until used).
struct InFlight {
  int stack, slot;
  uint32_t cell;
};

struct Filled {
  int stack, slot;
};

// A card of a lay-off is still on its way to the table: an entry behind `head`.
bool layqueued(int head) {
  for (int k = head + 1; k <= movecount(); ++k)
    if (movequeue()[k].type == arLay) return true;
  return false;
}

}  // namespace

namespace {

// Completes the queue into `done` (room for maxslots motions: the queue never holds more, and
// each of its entries ends once); answers how many ended.
int completequeue(TArrivedMotion* done) {
  int ndone = 0;
  central::chips().animate();
  const int queued = movecount();
  // Most frames of a headless run end no motion.
  if (queued == 0) return 0;
  // Every queued card is in flight already: its face is the one its slot held when the batch
  // began. A slot that a card of this batch lands in before the slot's own card leaves (a
  // card laid into a joker's place while the joker flies home) keeps the card that landed.
  // The queue holds at most maxslots entries, and each fills at most one slot.
  InFlight flying[typen::maxslots];
  int nflying = 0;
  for (int k = 1; k <= queued; ++k) {
    const typen::TMoveEntry& q = movequeue()[k];
    flying[nflying++] = {q.src, q.srcidx, stackat(q.src).slot[q.srcidx].card.cell()};
  }
  Filled filled[typen::maxslots];
  int nfilled = 0;
  const auto fill = [&filled, &nfilled](int stack, int slot) {
    if (nfilled < typen::maxslots) filled[nfilled++] = {stack, slot};
  };
  const auto refilled = [&filled, &nfilled](int stack, int slot) {
    for (int i = 0; i < nfilled; ++i)
      if (filled[i].stack == stack && filled[i].slot == slot) return true;
    return false;
  };
  // The entries are taken from the front one after the other; the queue is emptied once all
  // have ended, as if each had left it in turn (see below).
  int head = 0;
  while (head < movecount()) {
    const typen::TMoveEntry e = movequeue()[++head];
    typen::TSpieler& source = stackat(e.src);
    typen::TCardSlot& from = source.slot[e.srcidx];
    const bool landedon = refilled(e.src, e.srcidx);
    typen::TCard card = from.card;
    if (landedon)
      for (int i = 0; i < nflying; ++i)
        if (flying[i].stack == e.src && flying[i].slot == e.srcidx) card = typen::TCard::ofcell(flying[i].cell);
    const bool keepcount = from.motion.curve == -1;
    int t = e.dst;
    if (e.type == arSlide && e.src == kTableStack && t == kTableStack) t = -kTableStack;

    // The entry leaves the queue first.
    central::cg().gs.lastmotion = {card, t, e.dstidx, e.src, e.srcidx};
    from.motion.active = 0;

    const int n = std::abs(t);
    const auto clearsource = [&] {
      if (!landedon) from.card.rank = 0;
    };
    // A dealt card: into the mirror's slot and place; the source loses it.
    const auto land = [&] {
      typen::TCardSlot& to = stacks()[n].slot[e.dstidx];
      to.card = card.rank != 0 ? card : startstacks()[n].slot[e.dstidx].card;
      to.pos = startstacks()[n].slot[e.dstidx].pos;
      fill(n, e.dstidx);
      --source.anz;
      clearsource();
      const int s = std::abs(e.src);
      if ((s >= 7 && s <= 11) || (s >= 15 && s <= playercount() + 14))
        ++stacks()[n].anz;
      else
        stacks()[n].anz = startstacks()[n].anz;
    };
    switch (e.type) {
      case arFaceOnly:
        stackat(t).slot[e.dstidx].card = card;
        fill(t, e.dstidx);
        break;
      case arLay:
      case arDraw: {
        typen::TSpieler& target = stackat(t);
        ++target.anz;
        target.slot[e.dstidx].card = card;
        fill(t, e.dstidx);
        clearsource();
        if (std::abs(e.src) == 11 || central::currenthooks().traits.playsfrompiles)
          --source.anz;
        else if (!keepcount)
          source.anz = startstacks()[std::abs(e.src)].anz;
        // The last card of a lay-off on the table completes it, as on the table view.
        if (n == kTableStack && central::cg().gs.meldview && central::k12().layoffpending && !layqueued(head))
          central::k12().commitlayoff();
        break;
      }
      case arUnderStock:
      case arShift:
      case arGather:
      case arCarry:
      case arSweep:
        stackat(t).slot[e.dstidx].card = card;
        fill(t, e.dstidx);
        ++stackat(t).anz;
        --source.anz;
        clearsource();
        break;
      case arSlide:
        if (t < 0) {
          typen::TCardSlot& to = stacks()[n].slot[e.dstidx];
          const typen::TCardSlot& home = startstacks()[n].slot[e.dstidx];
          to.pos = home.pos;
          to.card = home.card;
          if (keepcount) source.anz = startstacks()[std::abs(e.src)].anz;
        } else {
          from.pos = stacks()[t].slot[e.dstidx].pos;
        }
        break;
      case arDeal:
        land();
        break;
      default:
        // Where cards are drawn from another seat's hand, any other move into a mirror lands
        // as a dealt card does.
        if (central::currenthooks().traits.drawsfromseat && t < 0) land();
        break;
    }
    if (ndone < typen::maxslots) done[ndone++] = {std::abs(e.src), std::abs(t), e.srcidx, e.dstidx, e.type};
  }
  // The queue is empty. Each entry that waited behind another moved to the front before it
  // ended, so its slot names the first place of the queue; the first entry's slot keeps its own.
  for (int k = 1; k <= head; ++k) {
    typen::TMoveEntry& q = movequeue()[k];
    if (k >= 2) stackat(q.src).slot[q.srcidx].motion.queuepos = 1;
    q = {};
  }
  movecount() = 0;
  for (int f = ndone - 1; f >= 0; --f) central::cg().carddone(done[f].src, done[f].dst, done[f].srcidx, done[f].dstidx);
  return ndone;
}

}  // namespace

std::vector<TArrivedMotion> finishmotions() {
  TArrivedMotion done[typen::maxslots];
  const int n = completequeue(done);
  return std::vector<TArrivedMotion>(done, done + n);
}

void endmotions() {
  TArrivedMotion done[typen::maxslots];
  completequeue(done);
}

}  // namespace glu
