// Card motions that end at once (see core/instantmotions.h).
#include "core/instantmotions.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "core/outside.h"

namespace glu {

namespace {

// A queued card and the face it left its slot with.
struct InFlight {
  int stack, slot;
  typen::TCard card;
};

// A card of a lay-off is still on its way to the table.
bool typetwoqueued() {
  for (int k = 1; k <= movecount(); ++k)
    if (movequeue()[k].type == 2) return true;
  return false;
}

}  // namespace

std::vector<TArrivedMotion> finishmotions() {
  std::vector<TArrivedMotion> done;
  central::chips().animate();
  // Every queued card is in flight already: its face is the one its slot held when the batch
  // began. A slot that a card of this batch lands in before the slot's own card leaves (a
  // card laid into a joker's place while the joker flies home) keeps the card that landed.
  std::vector<InFlight> flying;
  for (int k = 1; k <= movecount(); ++k) {
    const typen::TMoveEntry& q = movequeue()[k];
    flying.push_back({q.src, q.srcidx, stackat(q.src).slot[q.srcidx].card});
  }
  std::vector<std::pair<int, int>> filled;
  const auto refilled = [&filled](int stack, int slot) {
    for (const auto& f : filled)
      if (f.first == stack && f.second == slot) return true;
    return false;
  };
  while (movecount() > 0) {
    const typen::TMoveEntry e = movequeue()[1];
    typen::TSpieler& source = stackat(e.src);
    typen::TCardSlot& from = source.slot[e.srcidx];
    const bool landedon = refilled(e.src, e.srcidx);
    typen::TCard card = from.card;
    if (landedon)
      for (const InFlight& f : flying)
        if (f.stack == e.src && f.slot == e.srcidx) card = f.card;
    const bool keepcount = from.motion.curve == -1;
    int t = e.dst;
    if (e.type == 1 && e.src == 12 && t == 12) t = -12;

    // The entry leaves the queue first; later entries move down.
    central::cg().gs.lastmotion = {card, t, e.dstidx, e.src, e.srcidx};
    from.motion.active = 0;
    for (int k = 1; k < movecount(); ++k) {
      movequeue()[k] = movequeue()[k + 1];
      stackat(movequeue()[k].src).slot[movequeue()[k].srcidx].motion.queuepos = k;
    }
    movequeue()[movecount()] = {};
    --movecount();

    const int n = std::abs(t);
    const auto clearsource = [&] {
      if (!landedon) from.card.rank = 0;
    };
    // A dealt card: into the mirror's slot and place; the source loses it.
    const auto land = [&] {
      typen::TCardSlot& to = stacks()[n].slot[e.dstidx];
      to.card = card.rank != 0 ? card : startstacks()[n].slot[e.dstidx].card;
      to.pos = startstacks()[n].slot[e.dstidx].pos;
      filled.emplace_back(n, e.dstidx);
      --source.anz;
      clearsource();
      const int s = std::abs(e.src);
      if ((s >= 7 && s <= 11) || (s >= 15 && s <= playercount() + 14))
        ++stacks()[n].anz;
      else
        stacks()[n].anz = startstacks()[n].anz;
    };
    switch (e.type) {
      case 8:
        stackat(t).slot[e.dstidx].card = card;
        filled.emplace_back(t, e.dstidx);
        break;
      case 2:
      case 7: {
        typen::TSpieler& target = stackat(t);
        ++target.anz;
        target.slot[e.dstidx].card = card;
        filled.emplace_back(t, e.dstidx);
        clearsource();
        if (std::abs(e.src) == 11 || central::currenthooks().traits.playsfrompiles)
          --source.anz;
        else if (!keepcount)
          source.anz = startstacks()[std::abs(e.src)].anz;
        // The last card of a lay-off on the table completes it, as on the table view.
        if (n == 12 && central::cg().gs.meldview && central::k12().layoffpending && !typetwoqueued())
          central::k12().commitlayoff();
        break;
      }
      case 4:
      case 5:
      case 14:
      case 15:
      case 16:
        stackat(t).slot[e.dstidx].card = card;
        filled.emplace_back(t, e.dstidx);
        ++stackat(t).anz;
        --source.anz;
        clearsource();
        break;
      case 1:
        if (t < 0) {
          stacks()[n].slot[e.dstidx].pos = startstacks()[n].slot[e.dstidx].pos;
          stacks()[n].slot[e.dstidx].card = startstacks()[n].slot[e.dstidx].card;
          if (keepcount) source.anz = startstacks()[std::abs(e.src)].anz;
        } else {
          from.pos = stacks()[t].slot[e.dstidx].pos;
        }
        break;
      case 3:
        land();
        break;
      default:
        // Where cards are drawn from another seat's hand, any other move into a mirror lands
        // as a dealt card does.
        if (central::currenthooks().traits.drawsfromseat && t < 0) land();
        break;
    }
    done.push_back({std::abs(e.src), std::abs(t), e.srcidx, e.dstidx, e.type});
  }
  for (auto f = done.rbegin(); f != done.rend(); ++f) central::cg().carddone(f->src, f->dst, f->srcidx, f->dstidx);
  return done;
}

}  // namespace glu
