#include "tableview/cardmotion.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/outside.h"
#include "core/central.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "core/soundcontainer.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "platform/sys/errors.h"
#include "tableview/flightpath.h"
#include "tableview/hoverfade.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/viewstate.h"

namespace glu {


namespace {

using typen::TCardMotion;
using typen::TCardSlot;
using typen::TSpieler;

constexpr float pi = 3.14159265358979f;
// The frame rate below which a card held up under the pointer stops swaying: a sway then
// takes at least fifteen frames.
constexpr float kSwayFrames = 12;

const central::TCardLook& look() { return central::tablelook().cards; }

size_t stepkey(int s, int i) {
  const size_t mirror = s < 0 ? 1 : 0;
  return (mirror * (typen::maxstacks + 1) + size_t(std::abs(s))) * (typen::maxslots + 1) + size_t(i);
}

void playevent(int code, int stack, int slot) {
  central::sound().playevent(code, stack, slot);
}

void showhandspot(int index, bool show) {
  if (central::form().showhandspot(index, show)) return;
  korvex::TKVXApplication* app = central::links().app;
  const int dialog = central::panelids().ipanel;
  const int element = handspotid(index);
  if (!app || element <= 0 || !app->haselement(dialog, element)) return;
  if (show) {
    // Shown again from nothing, so its fade-in runs anew.
    korvex::TKVXFade& fade = app->element(dialog, element).fade;
    fade.shown = 0;
    fade.level = 0;
  }
  app->setvisible(dialog, element, show ? 1 : 0);
}

// The motion's queue entry; 0 (and the motion ended, reported once) when its index names
// no entry: a motion left over from a queue that was emptied must not hold the table.
int queueindex(TCardMotion& m) {
  if (m.queuepos >= 1 && m.queuepos <= movecount()) return m.queuepos;
  reportonce(oncemotion, "glu.stepcardmotion: card motion without a move (entry " + std::to_string(m.queuepos) + ")");
  m.active = 0;
  return 0;
}

// The shaped progress: where the melds stand upright seen from the side, cards to and from
// them hurry.
float shaped(const TCardMotion& m) {
  float t = m.progress;
  if (look().sidemelds && issideview() && m.kind != mkLift) {
    if (std::abs(m.tostack) == 12)
      t = std::min(1.5f * m.progress, 1.0f);
    else if (std::abs(m.fromstack) == 12)
      t = std::max(1.5f * m.progress - 0.5f, 0.0f);
  }
  return t;
}

void record(const TCardMotion& m, int type) {
  pushfinished({std::abs(m.fromstack), std::abs(m.tostack), m.fromindex, m.toindex, uint8_t(type)});
}

// --- the shuffle flight -------------------------------------------------------------------

void shuffleflight(TCardMotion& m, float t) {
  m.progress = std::min(1.0f, m.progress + tvs().framestep * m.speed);
  if (m.progress >= 1.0f) {
    const int q = queueindex(m);
    if (m.fromindex <= 3) playevent(10, 12, pickedslot());
    m.active = 0;
    if (q == 0) return;
    record(m, movequeue()[q].type);
    finishmove(q);
    return;
  }
  m.offset[0] = m.offset[1] = m.offset[2] = 0;
  m.heightoff = m.lift = 0;
  m.turna = m.turnb = m.turnc = 0;
  m.bendaxis = 0;
  m.bendp = m.bendq = m.wobble = 0;
  if (t <= 0.04f || t > 0.96f) return;
  const int n = m.fromindex;
  const float count = float(std::max(1, stackat(m.fromstack).anz));
  const int g = n % 3;
  const float alpha = m.pathparam * pi / 180;
  const float cx = std::cos(alpha), cy = 1.5f * std::sin(alpha);
  if (t <= 0.5f) {
    const float u = (t - 0.04f) / 0.46f;
    const float d = look().shufflespread * (u * std::sin(pi * u / 2) + u * (1 - u));
    if (g == 0) m.offset[0] += d * cx, m.offset[1] += d * cy;
    if (g == 1) m.offset[0] -= d * cx, m.offset[1] -= d * cy;
    return;
  }
  const float u = (t - 0.5f) / 0.46f, v = 1 - u;
  const float d = 220 * (v * std::sin(pi * v / 2) + v * u);
  const float fn = float(n);
  if (g == 0) {
    m.offset[0] += d * cx, m.offset[1] += d * cy;
    m.offset[2] += 200 * std::sin(pi * u) + (2.0f / 3) * u * (count - fn) - (2.0f / 3) * u * fn;
  } else if (g == 1) {
    m.offset[0] -= d * cx, m.offset[1] -= d * cy;
    m.offset[2] += 10 * std::sin(pi * u) - (4.0f / 3) * u * fn;
  } else {
    m.offset[2] += 400 * std::sin(pi * u) + (4.0f / 3) * u * (count - fn);
  }
  m.offset[2] += 30 * fn * std::sin(pi * u) / count;
}

// --- arrival --------------------------------------------------------------------------------

void arrive(int q) {
  const typen::TMoveEntry e = movequeue()[q];
  finishmove(q);
  const TLanding landed = landcard(e, slotplace(e.src, e.srcidx, 0));
  if (landed.handspot != 0) showhandspot(landed.handspot, landed.showspot);
  tvs().liftedhand = 0;
}

// --- the hover lift -------------------------------------------------------------------------

void hoverlift(TCardMotion& m, float t) {
  const int n = m.fromstack, b = m.fromindex;
  const auto& gs = central::cg().gs;
  const bool takestack = gs.allowpick && (n == gs.pickpile1 || n == gs.pickpile2) && n != 0;
  const bool pile = (n >= 11 && n <= 13) || takestack;
  const float h = n == 1 && b != hovercard() ? look().otherhandlift : 40.0f;
  const auto setlift = [&](float amount) {
    if (pile)
      m.offset[2] = amount;
    else
      m.offset[1] = -amount;
  };
  const int count = n >= 1 && n <= typen::maxstacks ? stacks()[n].anz : 0;
  if (m.mode == 2) {
    setlift(h);
    // The card sways about 0.8 times a second. Below kSwayFrames frames a second a frame
    // would take it a large part of a sway on (at two frames a second over half of one) and
    // it would tremble from tilt to tilt: there it holds the tilt it has.
    if (tvs().fps >= kSwayFrames) m.wobble += 5 / tvs().fps;
    float k = 2;
    if (pile)
      k = 4;
    else if (look().handrock)
      k = look().handrock(count);
    const float turn = -k * std::sin(m.wobble) - 0.2f;
    if (look().rocklengthwise)
      m.turnb = turn;
    else
      m.turna = turn;
  } else if (m.mode == 0) {
    setlift(h * t);
    m.progress = std::min(1.0f, m.progress + 8 / tvs().fps);
    if (m.progress > 0.99999f) {
      m.progress = 1;
      m.mode = 2;
    }
  } else {
    setlift(h * t);
    const float step = 1 / tvs().fps;
    m.turna = m.turna > 0 ? std::max(0.0f, m.turna - step) : std::min(0.0f, m.turna + step);
    m.bendp = m.bendp < 0 ? m.bendp + step : 0.0f;
    m.bendq = 0;
    m.turna = t < 0.2f ? 0.0f : m.turna * t;
    m.progress = std::max(0.0f, m.progress - 8 / tvs().fps);
  }
  if (m.progress < 0.00001f) {
    m.progress = 0;
    if (m.mode == 1) {
      // Down again: the card rests in its place.
      setlift(0);
      m.active = 0;
    }
  }
}

// --- one frame of every motion ----------------------------------------------------------------

void stepslot(int s, int i) {
  tvs().stepped.set(stepkey(s, i));
  stepcardmotion(stackat(s).slot[i].motion);
}

void stepstack(int s, bool withmirror) {
  stepstackmove(s);
  const int count = std::min(stacks()[s].anz, typen::maxslots);
  for (int i = 1; i <= count; ++i) {
    stepslot(s, i);
    if (withmirror) stepslot(-s, i);
  }
}

// A queued move whose card the frame did not reach (its stack is not one the frame visits,
// or its slot lies above the stack's count) still flies, so the game never waits for it.
void stepunvisited() {
  // Collected first: an arrival takes its entry off the queue.
  static std::array<std::pair<int, int>, typen::maxslots> left;
  size_t count = 0;
  for (int k = 1; k <= movecount(); ++k) {
    const typen::TMoveEntry& e = movequeue()[k];
    if (e.srcidx >= 1 && e.srcidx <= typen::maxslots && !tvs().stepped.test(stepkey(e.src, e.srcidx)))
      left[count++] = {e.src, e.srcidx};
  }
  for (size_t k = 0; k < count; ++k)
    if (!tvs().stepped.test(stepkey(left[k].first, left[k].second))) stepslot(left[k].first, left[k].second);
}

// A queued move that no card motion carries any more (its slot's motion ended, or the slot
// flies for another entry) would never arrive, and the queue would never empty: it leaves
// the queue, reported once, and counts as finished, so a step waiting for its card goes on.
void dropstranded() {
  for (int k = movecount(); k >= 1; --k) {
    const typen::TMoveEntry e = movequeue()[k];
    if (queuedentry(e.src, e.srcidx) == k) continue;
    reportonce(oncestranded, "glu.animatetick: move " + std::to_string(e.src) + "." + std::to_string(e.srcidx) +
                                 " to " + std::to_string(e.dst) + "." + std::to_string(e.dstidx) +
                                 " without a card motion, dropped");
    pushfinished({std::abs(e.src), std::abs(e.dst), e.srcidx, e.dstidx, e.type});
    unqueue(k);
  }
}

}  // namespace

void pushfinished(const TFinishedMotion& f) {
  if (tvs().finishedcount >= typen::maxslots) {
    reportonce(oncefinished, "glu: finished-motion stack full, oldest record dropped");
    for (int k = 1; k < tvs().finishedcount; ++k) tvs().finishedmotions[k] = tvs().finishedmotions[k + 1];
    --tvs().finishedcount;
  }
  tvs().finishedmotions[++tvs().finishedcount] = f;
}

bool popfinished(TFinishedMotion& out) {
  if (tvs().finishedcount <= 0) return false;
  out = tvs().finishedmotions[tvs().finishedcount];
  tvs().finishedmotions[tvs().finishedcount] = {};
  --tvs().finishedcount;
  return true;
}

void reportfinishedmotions() {
  TFinishedMotion f;
  while (movecount() == 0 && popfinished(f)) central::cg().carddone(f.src, f.dst, f.srcidx, f.dstidx);
}

float motionframerate() {
  const float rate = central::form().framerate();
  if (rate >= 1.0f && std::isfinite(rate)) return rate;
  // Not measured yet: the rate of the last frame's time, else 60.
  if (tvs().elapsedms >= 1 && tvs().elapsedms <= 1000) return 1000.0f / float(tvs().elapsedms);
  return 60.0f;
}

void animatetick() {
  // The frame's time and frame rate.
  const uint64_t now = nowticks();
  tvs().elapsedms = now >= tvs().lasttick ? now - tvs().lasttick : 0;
  tvs().lasttick = now;
  tvs().fps = motionframerate();
  tvs().framestep = 1.0f / (tvs().fps * 10.0f);
  stephoverfades(hoveredspot(), tvs().elapsedms);
  stepseathovers(tvs().seatunderpointer, tvs().elapsedms);
  // The chip animation of the chip games; the table turns.
  central::chips().animate();
  if (look().idleturn) {
    tvs().idleangle += 30 / tvs().fps;
    if (tvs().idleangle > 360) tvs().idleangle = 0;
  }
  // A lay-off opens the meld as fast as the card it follows flies.
  using central::k12;
  if (k12().layoffpending && k12().layoffsrc >= 1 && k12().layoffsrc <= typen::maxstacks && k12().layoffslot >= 1 &&
      k12().layoffslot <= typen::maxslots) {
    const float speed = stacks()[k12().layoffsrc].slot[k12().layoffslot].motion.speed;
    k12().advancelayoff(tvs().framestep * speed);
  }
  tvs().stepped.reset();
  // The seats, with their start copies.
  const int seats = std::min(playercount() + look().motionseatextra, typen::maxstacks);
  for (int s = 1; s <= seats; ++s) stepstack(s, true);
  // The piles.
  const int pileextra = look().motionpileextra;
  const int piles = std::min(pileextra > 0 ? playercount() + pileextra : tvs().pilepasses + 10, typen::maxstacks);
  for (int s = 11; s <= piles; ++s) stepstack(s, false);
  stepunvisited();
  dropstranded();
}

void startstackmove(const TTablePlace& target, int n, float param) {
  TSpieler& s = stackat(n);
  for (int k = 0; k < 6; ++k) s.restplace[k] = s.curplace[k];
  storeplace(target, s.stackmotion.target);
  s.stackmotion.param = param;
  s.stackmotion.speed = float(cardspeed());
  s.stackmotion.mode = 2;
  s.stackmotion.progress = 0;
  s.stackmotion.starttick = nowticks();
  s.stackmotion.active = 1;
}

void stepstackmove(int n) {
  sys::checkrange(n, 1, typen::maxstacks, "stack of glu.stepstackmove");
  TSpieler& s = stacks()[n];
  typen::TStackMotion& sm = s.stackmotion;
  if (sm.active && sm.progress < 0.99999f) {
    sm.progress = std::min(1.0f, sm.progress + tvs().framestep * sm.speed);
    for (int k = 0; k < 6; ++k) s.curplace[k] = s.restplace[k] * (1 - sm.progress) + sm.target[k] * sm.progress;
  } else {
    if (sm.active) {
      sm.active = 0;
      for (int k = 0; k < 6; ++k) s.restplace[k] = s.curplace[k];
    }
    for (int k = 0; k < 6; ++k) s.curplace[k] = s.restplace[k];
  }
  for (int k = 0; k < 6; ++k) {
    startstacks()[n].restplace[k] = s.restplace[k];
    startstacks()[n].curplace[k] = s.curplace[k];
  }
}

void startcardmotion(TCardMotion& m, uint8_t mode, int n, int b) {
  // The Schnapsen marriage display comes with the Schnapsen unit.
  if (b == 0) b = stackat(n).anz;
  if (mode == 1 && !m.active) return;
  m.tostack = m.fromstack = n;
  m.toindex = m.fromindex = b;
  m.active = 1;
  m.kind = mkLift;
  m.speed = 3.0f;
  const uint64_t now = nowticks();
  if (mode == 1) {
    m.duration = m.mode == 0 ? int32_t(std::min<uint64_t>(now - std::min(now, m.starttick), 100000)) : 100;
    m.starttick = now;
  } else {
    m.progress = 0;
    m.offset[0] = m.offset[1] = m.offset[2] = 0;
    m.heightoff = m.lift = 0;
    m.turna = m.turnb = m.turnc = 0;
    m.bendaxis = 0;
    m.bendq = m.bendp = m.wobble = 0;
    m.duration = 100;
    m.starttick = now;
    m.curve = 0;
  }
  m.mode = mode;
}

void stepcardmotion(TCardMotion& m) {
  if (!m.active) return;
  const float t = shaped(m);
  if (m.kind == mkShuffle) {
    shuffleflight(m, t);
    return;
  }
  if (m.kind == mkLift) {
    hoverlift(m, t);
    return;
  }
  const int q = queueindex(m);
  if (q == 0) return;

  // The path of this frame, from where the card starts to where it lands.
  TFlight f;
  f.t = t;
  f.progress = m.progress;
  f.type = movequeue()[q].type;
  f.path = m.path;
  f.spin = m.pathparam;
  f.src = m.fromstack, f.srcidx = m.fromindex, f.dst = m.tostack, f.dstidx = m.toindex;
  if (m.kind == mkGlide) {
    const int s = std::abs(m.fromstack);
    f.a = stacks()[s].slot[m.fromindex].pos;
    f.b = startstacks()[s].slot[m.fromindex].pos;
  } else {
    f.a = slotplace(m.fromstack, m.fromindex, 0).pos;
    if (std::abs(m.tostack) == std::abs(m.fromstack) && std::abs(m.tostack) != 11)
      f.b = startstacks()[std::abs(m.tostack)].slot[m.toindex].pos;
    else
      f.b = slotplace(m.tostack, m.toindex, 1).pos;
  }
  flightpath(m, f);
  if (look().sidemelds && issideview() && std::abs(m.fromstack) == 12) {
    m.offset[1] = -m.offset[2];
    m.offset[2] = 0;
  }

  // The timing.
  if (m.delay > 0) {
    float speed = m.speed;
    using central::k12;
    if (look().layoffpace && central::cg().gs.meldview && k12().layoffpending && k12().layoffsrc >= 1 &&
        k12().layoffsrc <= typen::maxstacks && k12().layoffslot >= 1 && k12().layoffslot <= typen::maxslots)
      speed = stacks()[k12().layoffsrc].slot[k12().layoffslot].motion.speed;
    m.delay -= tvs().framestep * speed;
  } else {
    m.cleared[started] = 1;
    m.progress = std::min(1.0f, m.progress + tvs().framestep * m.speed);
  }
  if (m.progress > 0.99999f && m.param2 > 0) {
    m.param2 = std::max(0.0f, m.param2 - tvs().framestep * m.speed);
    m.progress = 0.99998f;
  }
  if (m.progress > 0.99999f && !m.cleared[recorded]) {
    m.cleared[recorded] = 1;
    record(m, movequeue()[q].type);
  }
  if (m.progress > 0.99999f) {
    m.progress = 1;
    m.active = 0;
    arrive(q);
  }
}


}  // namespace glu
