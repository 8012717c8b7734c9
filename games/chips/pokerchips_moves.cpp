// The chip moves: the queue of moves between the chip stacks, their breaking into single
// chips, the start of each chip's flight, and the exchanges with the bank that keep the
// piles tidy between the rules' steps.
#include <algorithm>
#include <climits>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/outside_sound.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/errors.h"

namespace pokerchips {

tAnimationHandler animation;

namespace {

int seats() { return std::min<int>(central::cg().players, 6); }
bool startphase() { return central::cg().gs.phase == chipphase; }
std::string str(int v) { return std::to_string(v); }

// Chips of the type at rest, queued moves not counted.
int32_t atrest(int stack, int type) {
  const tChipPile& p = stacks()[stack].pile[type];
  int32_t n = 0;
  for (int i = 0; i < p.count; ++i)
    if (p.chip[i].state == chiprest) ++n;
  return n;
}

// The value a queued move carries.
int32_t movevalue(const tChipMove& m) { return m.single ? chipvalue(valuetype(m.amount)) : m.amount; }

// A seat takes part in the exchanges while it is in the game.
bool seatingame(int seat) {
  const auto& ingame = central::currenthooks().isingame;
  return !ingame || ingame(seat);
}

}  // namespace

int32_t pendingvalue(int stack) {
  int32_t v = 0;
  for (int t = 0; t <= 4; ++t) v += chipvalue(t) * atrest(stack, t);
  for (int k = 0; k < animation.slotcount; ++k) {
    const tChipSlot& s = animation.slot[k];
    if (s.target == stack && s.source != stack) v += chipvalue(s.targettype);
  }
  for (const tChipMove& m : animation.queue) {
    if (m.to == stack) v += movevalue(m);
    if (m.from == stack) v -= movevalue(m);
  }
  return v;
}

void tAnimationHandler::reset() {
  slotcount = 0;
  queue.clear();
  hovered = 0;
  picked = 0;
  for (int s = 1; s <= 6; ++s) speech[s] = tChipSpeech{};
}

void tAnimationHandler::setspeech(int seat, const std::string& text) {
  sys::checkrange(seat, 1, 6, "chip seat");
  speech[seat].text = text.substr(0, 150);
  speech[seat].age = 0;
}

// --- queuing ----------------------------------------------------------------------------

bool tAnimationHandler::movechips(int from, int to, int amount, bool single, int mode) {
  if (amount <= 0 && amount != markercode) return false;
  sys::checkrange(from, 1, stackcount, "chip stack");
  sys::checkrange(to, 1, stackcount, "chip stack");
  if (amount == markercode) single = true;
  const int t = valuetype(amount);
  if (single && t == notype) {
    gtool::warn("ACHTUNG! Fehler: ChipMove ohne Chipwert at " + str(from) + ":" + str(amount));
    return false;
  }
  if (from != bankstack) {
    // A move the source cannot pay is refused whole; the bank pays anything.
    const int32_t have = pendingvalue(from);
    if (amount != markercode && have < (single ? chipvalue(t) : amount)) {
      gtool::warn("ACHTUNG! Fehler: ChipMove Inkonsistenz at " + str(from) + ":" + str(have) + "<" + str(amount));
      return false;
    }
    if (single) {
      int32_t chips = restcount(from, t);
      for (int k = 0; k < slotcount; ++k)
        if (slot[k].target == from && slot[k].source != from && slot[k].targettype == t) ++chips;
      for (const tChipMove& m : queue)
        if (m.single && m.to == from && m.amount == amount) ++chips;
      if (chips <= 0) {
        gtool::warn("ACHTUNG! Fehler: ChipMove Inkonsistenz at " + str(from) + ": kein Chip zu " + str(amount));
        return false;
      }
    }
  }
  if (!single && to != bankstack && (from != bankstack || startphase()))
    central::sound().playevent(21, from, 1);
  if (single && from == bankstack && t <= 4) {
    // The bank never runs out: what its pile lacks is made at the bottom of the pile.
    const int32_t free = restcount(bankstack, t) - 1;
    if (free < 0) bankchipsbelow(t, -free);
  }
  tChipMove m;
  m.from = static_cast<int16_t>(from);
  m.to = static_cast<int16_t>(to);
  m.amount = amount;
  m.mode = static_cast<uint8_t>(mode);
  m.single = single ? 1 : 0;
  queue.push_back(m);
  return true;
}

// A move whose chips come with a move queued before it (the queue takes that one later)
// goes to the queue's start. Moves that wait for each other would wait for ever: after as
// many turns as moves are queued, the move is given up.
bool tAnimationHandler::defer(tChipMove m) {
  bool coming = false;
  for (const tChipMove& q : queue) coming = coming || q.to == m.from;
  if (!coming || m.one > static_cast<int>(queue.size()) + 1) return false;
  ++m.one;
  queue.insert(queue.begin(), m);
  return true;
}

void tAnimationHandler::queuesingle(int from, int to, int type) { movechips(from, to, chipvalue(type), true, 4); }

// One chip of the type from the stack to the bank, and its value back in smaller chips:
// 200 becomes 3 x 40, 3 x 20, 4 x 4 and 4 x 1. The chip leaves first (the queue is worked
// from its end).
void tAnimationHandler::changewithbank(int stack, int type) {
  int r = chipvalue(type);
  for (int k = nexttype(type); r > 0;) {
    if (chipvalue(k) <= r) {
      queuesingle(bankstack, stack, k);
      r -= chipvalue(k);
    }
    k = nexttype(k);
    if (k == notype) k = nexttype(type);
  }
  queuesingle(stack, bankstack, type);
}

void tAnimationHandler::breakpotchip() {
  for (int a = 4; a >= 1; --a)
    if (restcount(potstack, a) > 0) {
      changewithbank(potstack, a);
      return;
    }
}

// --- starting the moves -----------------------------------------------------------------

bool tAnimationHandler::update() {
  if (!ischipgame()) {
    picked = 0;
    return true;
  }
  bool idle = slotcount == 0 || picked != 0;
  if (idle) {
    const int n = seats();
    for (int s = 1; s <= n + 2; ++s) {
      const int stack = s <= n ? s : (s == n + 1 ? bankstack : potstack);
      if (stacks()[stack].landed > 0) {
        picked = 0;
        return false;
      }
    }
  }
  if (!picked && !queue.empty() && slotcount < startcap && (idle || startphase())) {
    idle = false;
    startmoves();
  }
  if (speechwait()) idle = false;
  picked = 0;
  return idle;
}

void tAnimationHandler::startmoves() {
  for (;;) {
    const tChipMove m = queue.back();
    queue.pop_back();
    if (m.single) {
      if (!startsingle(m)) {
        queue.push_back(m);  // it waits for a free slot or for its chip
        return;
      }
    } else {
      expand(m);
    }
    if (queue.empty() || !queue.back().single || slotcount >= batchcap) return;
    if (slotcount >= startcap && queue.back().to != m.to) return;
  }
}

bool tAnimationHandler::startsingle(const tChipMove& m) {
  const int t = valuetype(m.amount);
  if (t == notype) return true;
  const tChipPile& src = stacks()[m.from].pile[t];
  auto topatrest = [&] {
    int i = src.count - 1;
    while (i >= 0 && src.chip[i].state != chiprest) --i;
    return i;
  };
  int i = topatrest();
  if (i < 0 && m.from == bankstack && t <= 4) {
    bankchipsbelow(t, 1);
    i = topatrest();
  }
  if (i < 0) {
    for (int k = 0; k < slotcount; ++k)
      if (slot[k].target == m.from && slot[k].targettype == t) return false;  // it is on its way
    if (defer(m)) return true;
    gtool::warn("ATTENTION! Error: Stack:ChipType:Idx-Downcount invalid Index at " + str(m.from) + ":" +
                str(typerank(t)) + ":" + str(i));
    return true;  // nothing to move
  }
  if (slotcount >= slotlimit) return false;
  tChipPile& dst = stacks()[m.to].pile[t];
  int target = dst.count + dst.arriving;
  if (target >= chipslots) return false;  // the pile's records are taken until chips leave
  ++dst.arriving;
  // Chips travelling together keep their order: the one that leaves last (it lay lower)
  // lands lowest.
  for (int k = 0; k < slotcount; ++k) {
    tChipSlot& s = slot[k];
    if (s.source == m.from && s.target == m.to && s.sourcetype == t && s.targettype == t && s.targetindex < target)
      std::swap(s.targetindex, target);
  }
  uint8_t kind = flightchip;
  const auto& due = central::currenthooks().exchangedue;
  if (m.amount == markercode)
    kind = flightmarker;
  else if ((m.from == bankstack || m.to == bankstack) && !startphase() && !(due && !due()))
    kind = flightfade;
  return startflight(m.from, t, i, m.to, target, kind);
}

// --- breaking a move into single chips ------------------------------------------------------

// Start chips out of the bank: up to 15 chips of every value, the small ones first, then
// one chip of every value that fits per pass.
void tAnimationHandler::expandgenerous(const tChipMove& m) {
  int r = m.amount;
  for (int t = 0; t <= 4; ++t)
    for (int k = 0; k < 15 && r >= chipvalue(t); ++k) {
      queuesingle(m.from, m.to, t);
      r -= chipvalue(t);
    }
  while (r > 0)
    for (int t = 0; t <= 4; ++t)
      if (r >= chipvalue(t)) {
        queuesingle(m.from, m.to, t);
        r -= chipvalue(t);
      }
}

// Largest chips first. When the source's chips cannot make the amount exactly, one larger
// chip is first changed with the bank and the move waits for the change.
void tAnimationHandler::expand(const tChipMove& m) {
  if (m.mode == 0 && m.from == bankstack) {
    expandgenerous(m);
    return;
  }
  const bool bank = m.from == bankstack;
  int w[5];
  for (int t = 0; t <= 4; ++t) {
    w[t] = bank ? INT_MAX : restcount(m.from, t);
    if (!bank && stacks()[m.from].pile[t].arriving > 0) {
      queue.push_back(m);  // chips still fly to the source: the move waits for them
      return;
    }
  }
  int r = m.amount;
  int take[5] = {0, 0, 0, 0, 0};
  for (int t = 4; r > 0 && t != notype;) {
    if (r >= chipvalue(t) && w[t] > 0) {
      ++take[t];
      --w[t];
      r -= chipvalue(t);
    } else {
      t = nexttype(t);
    }
  }
  if (r == 0) {
    for (int t = 4; t >= 0; --t)
      for (int k = 0; k < take[t]; ++k) queuesingle(m.from, m.to, t);
    return;
  }
  // Every chip left over is larger than what is missing; the smallest of them is changed.
  int change = notype;
  for (int t = 0; t <= 4 && change == notype; ++t)
    if (w[t] > 0) change = t;
  if (change == notype && defer(m)) return;
  if (change == notype) {
    gtool::warn("ACHTUNG! Fehler bei Multi-Movesum typ:selMAX " + str(m.from) + "->" + str(m.to) +
                ", sum:" + str(m.amount));
    return;
  }
  queue.push_back(m);
  changewithbank(m.from, change);
}

// --- the speech texts --------------------------------------------------------------------------

bool tAnimationHandler::speechwait() const {
  const int tempo = central::options().gamespeed();
  float w = 0.7f;
  if (tempo <= 4) w = 0.85f;
  if (tempo == 6) w = central::chips().fastplay() ? 0.05f : 0.5f;
  const bool drawn = central::chips().tabledrawn();
  for (int s = 1; s <= seats(); ++s) {
    const tChipSpeech& sp = speech[s];
    if (sp.text.empty()) continue;
    if (sp.age < w && drawn) return true;
    if (sp.age < 1.0f && central::chips().pokerlastaction(s) == 8) return true;
  }
  return false;
}

// --- exchanges with the bank -------------------------------------------------------------------

bool tAnimationHandler::needsexchange() {
  const int n = seats();
  for (int k = 0; k <= n; ++k) {
    const int stack = k == 0 ? potstack : k;
    if (k > 0 && !seatingame(k)) continue;
    const int limit = k == 0 ? potlow : seatlow;
    int mark = 0;
    for (int t = 0; t <= 4; ++t) {
      const int32_t rc = restcount(stack, t);
      if (mark == 0 && rc > limit) {
        mark = 2;
      } else if (k > 0 && mark == 0 && rc < 5 && higherchips(stack, t)) {
        mark = 1;
      } else if ((mark == 1 && stacks()[stack].pile[t].count > 0) || mark == 2) {
        return true;
      }
    }
  }
  return false;
}

namespace {

using tPlan = Arr<Arr<int32_t, 0, 4>, 1, 8>;

// The bank's pile of a type cut back to 120 chips at rest when it holds more.
void cutbankpile(int type) {
  tChipPile& p = stacks()[bankstack].pile[type];
  if (p.arriving > 0) return;
  while (p.count > 120 && p.chip[p.count - 1].state == chiprest) --p.count;
}

// What one stack gives to (positive) or takes from (negative) the bank, per type.
void planstack(int stack, int limit, Arr<int32_t, 0, 4>& d) {
  const central::TGameState& gs = central::cg().gs;
  int mark = 0;
  for (int t = 0; t <= 4; ++t) {
    if (gs.phase == central::kPhasePlay && gs.substep > 0) cutbankpile(t);
    const int32_t rc = restcount(stack, t);
    if (mark == 0 && rc > limit) {
      d[t] = rc - limit + 5;
    } else if (stack != potstack && mark == 0 && rc < 5 && higherchips(stack, t)) {
      d[t] = rc - 10;  // enough to hold 10
    } else if (rc == 0) {
      mark = 10;
    } else if (stacks()[stack].pile[t].count > 0 && mark == 10) {
      d[t] = rc;  // the whole pile goes back
      return;
    }
  }
}

// Evens out a stack's plan so that it gives and takes the same value: false when it
// cannot.
bool balance(int stack, Arr<int32_t, 0, 4>& d) {
  int32_t s = 0;
  for (int t = 0; t <= 4; ++t) s += d[t] * chipvalue(t);
  int k = 4;
  while (s != 0) {
    if (k == notype) {
      gtool::warn("Achtung: Fehler in LowTerminateNew Snr:" + str(stack) + ", Saldo:" + str(s));
      return false;
    }
    const int v = chipvalue(k);
    if (s > 0 && v <= s) {
      --d[k];
      s -= v;
    } else if (s < 0 && v <= -s && stacks()[stack].pile[k].count - d[k] >= 1) {
      ++d[k];
      s += v;
    } else {
      k = nexttype(k);
    }
  }
  return true;
}

}  // namespace

void tAnimationHandler::exchange() {
  tPlan plan{};
  const int n = seats();
  planstack(potstack, potlow, plan[potstack]);
  for (int s = 1; s <= n; ++s)
    if (seatingame(s)) planstack(s, seatlow, plan[s]);
  for (int s = 1; s <= 8; ++s)
    if (!balance(s, plan[s])) plan[s] = Arr<int32_t, 0, 4>{};
  for (int s = 1; s <= 8; ++s) {
    bool any = false;
    for (int t = 0; t <= 4; ++t) any = any || plan[s][t] != 0;
    if (!any) continue;
    for (int t = 0; t <= 4; ++t) {
      const int32_t d = plan[s][t];
      if (d < 0) {
        const int32_t have = stacks()[bankstack].pile[t].count;
        if (have < -d) addchips(bankstack, t, -d - have, -1, 0);
        for (int k = 0; k < -d; ++k) queuesingle(bankstack, s, t);
      }
      for (int k = 0; k < d; ++k) queuesingle(s, bankstack, t);
    }
    return;
  }
}

}  // namespace pokerchips
