// The time half of the chip animation: the slots advance every frame by the time passed,
// eased along their way; flights land at their reserved records (one landing sound for a
// batch), the top chip of a hovered pile rises, bobs and sinks again, and the seats'
// speech texts age and end; flights and texts hurry while the local player is out of the hand. The window gives the handler its monotonic clock; without one
// (tests, self-play) everything that moves arrives at once.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/central.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/outside_sound.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/errors.h"

namespace pokerchips {

namespace {

constexpr uint64_t longeststep = 300;   // a pause (a modal dialog) counts as this much
constexpr float timescale = 6000.0f;    // milliseconds to the slots' time unit
constexpr float liftspeed = 50.0f;

bool isflight(uint8_t kind) { return kind == flightchip || kind == flightmarker || kind == flightfade; }

// The speed of a flight by the card-speed level of the display options.
float flightspeed() {
  static constexpr float levels[7] = {16, 5, 10, 16, 22, 28, 44};
  const int level = envparam().speed;
  return 1.5f * levels[level >= 1 && level <= 6 ? level : 0];
}

// The pile a pick name names: stack 1 or the bank and the type; false for any other name.
bool pickedpile(int id, int& stack, int& type) {
  int rank = 0;
  if (id > pickseat && id <= pickseat + 5) {
    stack = 1;
    rank = id - pickseat;
  } else if (id > pickbank && id <= pickbank + 5) {
    stack = bankstack;
    rank = id - pickbank;
  } else {
    return false;
  }
  type = ranktype(rank);
  return true;
}

}  // namespace

float easedfactor(float p) {
  return std::min(std::sin(3.14159f * p) + 0.04f + 0.1f * (1.0f - p), 0.78f);
}

void tAnimationHandler::setclock(std::function<uint64_t()> now) {
  clock = std::move(now);
  lasttick = clock ? clock() : 0;
}

bool tAnimationHandler::startflight(int from, int type, int index, int to, int targetindex, uint8_t kind) {
  if (slotcount >= slotlimit) return false;
  tChipSlot& s = slot[slotcount];
  s = tChipSlot{};
  s.source = from;
  s.target = to;
  s.sourceindex = index;
  s.targetindex = targetindex;
  s.sourcetype = s.targettype = static_cast<uint8_t>(type);
  s.kind = kind;
  s.speed = flightspeed() * (kind == flightmarker ? 0.7f : 1.0f);
  tChip& c = stacks()[from].pile[type].chip[index];
  c.slot = slotcount;
  c.state = chipflying;
  ++slotcount;
  return true;
}

void tAnimationHandler::removeslot(int i) {
  sys::checkrange(i, 0, slotcount - 1, "chip slot");
  for (int k = i + 1; k < slotcount; ++k) {
    slot[k - 1] = slot[k];
    const tChipSlot& s = slot[k - 1];
    stacks()[s.source].pile[s.sourcetype].chip[s.sourceindex].slot = k - 1;
  }
  --slotcount;
}

bool tAnimationHandler::liftpile(int stack, int type, int mode) {
  sys::checkrange(stack, 1, stackcount, "chip stack");
  sys::checkrange(type, 0, markertype, "chip type");
  tChipPile& p = stacks()[stack].pile[type];
  if (p.count <= 0) return false;
  const int top = p.count - 1;
  tChip& c = p.chip[top];
  int k = c.state == chipflying ? c.slot : -1;
  if (k < 0 || k >= slotcount) {
    if (c.state != chiprest || slotcount >= slotlimit) return true;  // nothing at rest to lift
    k = slotcount++;
    slot[k] = tChipSlot{};
    slot[k].kind = liftnew;
  }
  tChipSlot& s = slot[k];
  if (isflight(s.kind)) return true;
  const bool reverse = (s.kind == liftrise && mode == liftsink) || (s.kind == liftsink && mode == liftrise);
  s.progress = reverse ? 1.0f - s.progress : 0.0f;
  s.kind = static_cast<uint8_t>(mode);
  s.source = s.target = stack;
  s.sourceindex = s.targetindex = top;
  s.sourcetype = s.targettype = static_cast<uint8_t>(type);
  s.speed = liftspeed;
  c.slot = k;
  c.state = chipflying;
  return true;
}

void tAnimationHandler::sethover(int id, bool quiet) {
  if (!quiet && id != hovered) {
    int stack = 0, type = 0;
    if (pickedpile(hovered, stack, type)) liftpile(stack, type, liftsink);
    if (pickedpile(id, stack, type)) liftpile(stack, type, liftrise);
  }
  hovered = id;
}

// The chip of slot k arrives: it rests at its reserved record, its old record waits in the
// source pile for the chip pass. The last chip of a batch on one pile sounds, unless it
// faded or came to or from the bank (from the bank it sounds while the start chips are
// handed out).
void tAnimationHandler::land(int k) {
  const tChipSlot s = slot[k];
  tChip& from = stacks()[s.source].pile[s.sourcetype].chip[s.sourceindex];
  const int face = from.face;
  const int16_t code = from.value;
  from.state = chiplanded;
  from.slot = -1;
  ++stacks()[s.source].landed;
  tChipPile& to = stacks()[s.target].pile[s.targettype];
  addchips(s.target, s.targettype, 1, s.targetindex, face);
  if (s.targettype == markertype) to.chip[s.targetindex].value = code;
  to.arriving = std::max(0, to.arriving - 1);
  const bool bank = s.target == bankstack || (s.source == bankstack && central::cg().gs.phase != chipphase);
  if (to.arriving == 0 && s.kind != flightfade && !bank) {
    const bool coin = centmode() && s.targettype != markertype;
    central::sound().playevent(coin ? 30 : 20, s.target, 1);
  }
  removeslot(k);
}

void tAnimationHandler::tick() {
  // Without a clock or a drawn table the step is long enough for anything to arrive.
  const bool instant = !clock || !central::chips().tabledrawn();
  float dt = 1.0f;
  if (!instant) {
    const uint64_t now = clock();
    dt = float(std::min(now >= lasttick ? now - lasttick : 0, longeststep)) / timescale;
    lasttick = now;
  }
  highlightangle += 150.0f * dt;
  if (highlightangle > 360.0f) highlightangle = 0.0f;
  stepfades(dt * timescale / 1000.0f, instant);
  // While the local player is out of the hand the speech texts and the flights hurry; the
  // lifts under the mouse keep their pace.
  const auto& out = central::currenthooks().outspeed;
  const float outfactor = out ? out() : 0.0f;
  const float hurry = outfactor > 0.0f ? outfactor : 1.0f;
  const int tempo = std::clamp(central::options().gamespeed(), 1, 6);
  const int seats = std::min<int>(central::cg().players, 6);
  for (int s = 1; s <= seats; ++s) {
    tChipSpeech& sp = speech[s];
    if (sp.text.empty()) continue;
    sp.age = instant ? 1.0f : sp.age + dt * (2.5f * float(tempo) + 6.0f) * hurry;
    if (sp.age >= 1.0f) sp = tChipSpeech{};
  }
  for (int k = 0; k < slotcount;) {
    tChipSlot& s = slot[k];
    if (s.kind == liftnew) {
      ++k;
      continue;
    }
    const float rate = (s.kind == flightfade ? 0.5f : easedfactor(s.progress)) * (isflight(s.kind) ? hurry : 1.0f);
    s.progress = instant && s.kind != liftrise && s.kind != lifthold ? 1.0f : s.progress + dt * s.speed * rate;
    if (s.progress < 1.0f) {
      ++k;
      continue;
    }
    if (s.kind == liftrise || s.kind == lifthold) {
      s.kind = lifthold;
      s.progress = 0;
      ++k;
    } else if (s.kind == liftsink) {
      stacks()[s.source].pile[s.sourcetype].chip[s.sourceindex].state = chiprest;
      stacks()[s.source].pile[s.sourcetype].chip[s.sourceindex].slot = -1;
      removeslot(k);
    } else {
      land(k);
      sethover(0, true);
    }
  }
}

}  // namespace pokerchips
