/*
 * Works out where a flying card is drawn at one moment: its offset, its three turns, its bend, its
 * lift and its height offset. flightpath turns the flight's t into blend weights, decodes the path
 * flags and hands both to a chain of stages. The base path comes first, then arcs and turns, the
 * end bends, toss, flick, the small flags and the landing bend. The stages share one working set
 * of values, and a later stage may add to or replace what an earlier one wrote, so their order is
 * part of the result. Nothing is kept between calls, but the game's phase, input kind, player
 * count and card look also shape the path.
 */
#include "tableview/flightpath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/tablelook.h"
#include "tableview/tableview.h"

namespace glu {

namespace {

constexpr float pi = 3.14159265358979f;
// The share of the flight at each end in which the bend fades. The blend weight s1 also stays 0
// until t = 0.15, then rises evenly: t = 0.575 gives 0.5 and t = 1 gives 1.
constexpr float edge = 0.15f;

float sq(float v) { return v * v; }
float sin2(float v) { return sq(std::sin(v)); }
float mix(float a, float b, float k) { return a * (1 - k) + b * k; }

// The card's current values, written by the path.
struct Now {
  float x, y, z, a, b, c;
};

// Replaces all three turns, so any tilt or spin added to them before this call is lost.
void blendturns(Now& n, const typen::TCardPlace& A, const typen::TCardPlace& B, float k) {
  n.a = mix(A.turnx, B.turnx, k);
  n.b = mix(A.turny, B.turny, k);
  n.c = mix(A.turnz, B.turnz, k);
}

// Hearts: the cards of a seat swing onto the table; the tricks sweep onto their won pile.
void heartsarcs(Now& n, const TFlight& f) {
  const typen::TCardPlace &A = f.a, &B = f.b;
  const float t = f.t;
  const int src = std::abs(f.src);
  // Both branches assign position and turns anew, dropping the base path, swoop and dive. A source
  // above the player count but below 7 enters neither branch and keeps them.
  if (src <= playercount()) {
    // Turn b has reached B's by t = 0.7 (where its curve ends) and stays there.
    float w = t < 0.7f ? 1 - sin2(pi * t / 1.4f) : 0.0f;
    n.b = A.turny * w + B.turny * (1 - w);
    // w is the share of A that is left. Turns a and c wait until t = 0.3 and reach B's at t = 0.9,
    // where the sine's angle is a quarter turn.
    w = t < 0.3f ? 1.0f : t >= 0.9f ? 0.0f : 1 - sin2(pi * (t - 0.3f) / 1.2f);
    n.a = A.turnx * w + B.turnx * (1 - w);
    n.c = A.turnz * w + B.turnz * (1 - w);
    // The position is already B's at t = 0.5; what moves the card after that is the humps added
    // below.
    w = t < 0.5f ? 1 - sin2(pi * t) : 0.0f;
    n.x = A.x * w + B.x * (1 - w);
    n.y = A.y * w + B.y * (1 - w);
    n.z = A.z * w + B.z * (1 - w);
    // Each hump's range ends where its sine returns to 0, so it drops out without a jump. Change a
    // limit and its divisor together.
    if (t < 0.75f) n.x -= 100 * sin2(pi * t / 0.75f);
    if (t < 0.9f) n.x -= 80 * sin2(pi * t / 0.9f);
    if (t < 0.5f)
      n.z -= 100 * sin2(2 * pi * t);
    else
      n.z += 30 * sin2(2 * pi * (t - 0.5f));
    if (t > 0.3f) n.a += 30 * sin2(pi * (t - 0.3f) / 0.7f);
    // Pulls the card towards the straight line from A to B, with a weight growing from 0 to 0.5.
    // At t = 1 the line and the curve both stand at B, so the landing place is unchanged.
    if (t > 0.5f) {
      const float k = t - 0.5f;
      n.x = mix(n.x, mix(A.x, B.x, t), k);
      n.y = mix(n.y, mix(A.y, B.y, t), k);
      n.z = mix(n.z, mix(A.z, B.z, t), k);
      n.a = mix(n.a, mix(A.turnx, B.turnx, t), k);
      n.b = mix(n.b, mix(A.turny, B.turny, t), k);
      n.c = mix(n.c, mix(A.turnz, B.turnz, t), k);
    }
  } else if (src >= 7) {
    float w = t < 0.8f ? 1 - sin2(pi * t / 1.6f) : 0.0f;
    n.a = A.turnx * w + B.turnx * (1 - w);
    n.b = A.turny * w + B.turny * (1 - w);
    n.c = A.turnz * w + B.turnz * (1 - w);
    w = 1 - sin2(pi * t / 2);
    n.x = A.x * w + B.x * (1 - w);
    n.y = A.y * w + B.y * (1 - w);
    n.z = A.z * w + B.z * (1 - w);
    if (t < 0.7f) n.y -= 150 * sin2(pi * t / 0.7f);
    n.y -= 100 * sin2(pi * t);
    if (t < 0.8f) n.a += (src == 7 || src == 15 ? 30 : -30) * sin2(pi * t / 0.8f);
    if (t > 0.1f && t < 0.7f) n.c -= 40 * sin2(pi * (t - 0.1f) / 0.6f);
    if (t > 0.2f && t < 0.7f) n.b += 30 * sin2(2 * pi * (t - 0.2f));
    if (t > 0.3f) n.z -= 50 * sin2(pi * (t - 0.3f) / 0.7f);
    // Cards passed across the table leave the seat opposite in a wide swing; every other
    // pass sweeps sideways.
    const auto& across = central::currenthooks().passacross;
    // The hook may be unset, so it is tested before it is called.
    if (src == 10 && across && across()) {
      if (t < 0.4f) n.x -= 240 * sin2(pi * t / 0.4f);
    } else if (t > 0.2f && t < 0.8f) {
      n.x -= 80 * sin2(pi * (t - 0.2f) / 0.6f);
    }
  }
}

}  // namespace

TPathFlags decodepath(int32_t v) {
  TPathFlags p;
  // Takes a flag out of v if v is large enough, which works only when larger flags are tried
  // first. The large markers are not single bits: 8224 is 8192 + 32, so a bit test would also find
  // the drop. For example, 8288 gives the arc, leaves 64 and then gives the lift.
  const auto take = [&v](int32_t flag) {
    if (v < flag) return false;
    v -= flag;
    return true;
  };
  p.dive = take(pfDive);
  p.swoop = take(pfSwoop);
  p.wiggle = take(pfWiggle);
  p.arc = take(pfArc);
  // These two results are dropped, but the values must still be subtracted: either one left in v
  // would set every smaller flag.
  take(pfMark4112);
  take(pfMark2056);
  p.quickturn = take(pfQuickTurn);
  p.toss = take(pfToss);
  p.flick = take(pfFlick);
  p.reverse = take(pfReverse);
  p.lift = take(pfLift);
  p.drop = take(pfDrop);
  p.spinc = take(pfSpinC);
  p.spinb = take(pfSpinB);
  p.spina = take(pfSpinA);
  p.toface = take(pfToFace);
  p.toback = take(pfToBack);
  return p;
}

namespace {

// What every step of a flight's path reads: the flight, its flags, the blend values and the
// game's card look.
struct TPathStep {
  // The flight and the look are held by reference, so a step must not outlive the call that builds
  // it.
  const TFlight& f;
  const TPathFlags fl;
  const central::TCardLook& look;
  // Without their sign, so start copies match the same place numbers; a test that needs the sign
  // reads the flight itself.
  int src, dst;
  float s1, r1, s2;
};

// The base path by move type.
void basepath(Now& n, const TPathStep& p) {
  const TFlight& f = p.f;
  const typen::TCardPlace &A = f.a, &B = f.b;
  const float t = f.t, s1 = p.s1, r1 = p.r1;
  // Rises from 0 to 1 at s1 = 0.5 and falls back to 0, so a value mixed with h touches B's midway
  // and ends at A's.
  const float h = 4 * s1 * (1 - s1);
  switch (f.type) {
    case arHomeTurn:
      n.x = mix(A.x, B.x, h), n.y = mix(A.y, B.y, h), n.z = mix(A.z, B.z, h);
      break;
    case arHomeLow:
      // Cards spread sideways by 24 per source index midway and close up again at both ends.
      n.x = A.x * r1 + B.x * s1 + 24.0f * float(f.srcidx) * h;
      n.y = A.y * r1 + B.y * s1;
      n.z = mix(A.z, B.z, h);
      break;
    default:
      n.x = A.x * r1 + B.x * s1, n.y = A.y * r1 + B.y * s1, n.z = A.z * r1 + B.z * s1;
      if (f.type == arHomeArc) {
        n.z += 600 * s1 * (1 - s1);
        if (central::cg().gs.phase == central::kPhasePlay) n.x += 400 * s1 * (1 - s1);
      } else if (f.type == arHomeBump) {
        // Climbs to 1 by t = 0.1, swells to 1.32 at t = 0.5 and falls from 1 to 0 after t = 0.9.
        // The height gained midway is therefore 330.
        const float bump = t < 0.1f ? 10 * t : t <= 0.9f ? 2 * (0.9f - t) * (t - 0.1f) + 1 : 10 * (1 - t);
        n.z += 250 * bump;
        n.x -= 30 * bump;
      }
      break;
  }
}

// The arc's height, by the game's arc. The sweeping arc of the human's picked cards is
// left to the sweeping arcs.
void archeight(Now& n, const TPathStep& p, bool sweeping) {
  using central::TFlightArc;
  const TFlight& f = p.f;
  const float t = f.t;
  const TFlightArc arc = p.look.arc;
  if (!p.fl.arc) return;
  // A meld card from source 11 goes on to the last branch below and gets the 500 arc, as do trick
  // and secondtall flights that fail their own test.
  if (arc == TFlightArc::meld && p.src != 11) {
    n.z += 80 * sin2(pi * t);
  } else if (!sweeping) {
    if (arc == TFlightArc::plateau) {
      n.z += 280 * sin2(pi * t);
      if (t < 0.1f)
        n.z += 50 * sin2(5 * pi * t);
      else if (t <= 0.9f)
        n.z += 50;
      else
        n.z += 50 - 50 * sin2(5 * pi * (t - 0.9f));
    } else if (arc == TFlightArc::trick && p.dst == 12) {
      // The cube holds the rise back: at progress 0.5 only an eighth of the 850 is applied.
      if (p.src == 1)
        n.z += 850 * sin2(pi * t) * f.progress * f.progress * f.progress;
      else
        n.z += 85 * sin2(pi * t);
    } else if (arc == TFlightArc::secondtall && f.dstidx == 2) {
      n.z += 540 * sin2(pi * t);
    } else if (arc == TFlightArc::low) {
      n.z += 140 * sin2(pi * t);
    } else {
      n.z += 500 * sin2(pi * t);
    }
  }
}

// The arcs and the turns.
void arcsandturns(Now& n, const TPathStep& p) {
  const TFlight& f = p.f;
  const typen::TCardPlace &A = f.a, &B = f.b;
  const TPathFlags& fl = p.fl;
  const float t = f.t, s1 = p.s1, r1 = p.r1;
  const int src = p.src, dst = p.dst;
  const auto& gs = central::cg().gs;
  // The wiggle at the start.
  if (fl.wiggle && t < 0.2f) n.x += 150 * std::sin(5 * pi * t);
  // The arc.
  const bool lowarc = fl.arc && p.look.arc == central::TFlightArc::low;
  const bool sweeping = fl.arc && p.look.arc == central::TFlightArc::sweep && gs.inputkind == 0;
  archeight(n, p, sweeping);
  // The swoop and the dive.
  if (fl.swoop) {
    n.z -= 150 * std::sin(2 * pi * t);
    n.x -= 400 * sin2(pi * t) * (1 - t);
  }
  // Lowers the card until t = 0.6, then raises it by as much, ending level at t = 1.
  if (fl.dive && t > 0.2f) n.z -= 150 * std::sin(2.5f * pi * (t - 0.2f));
  // Turns.
  n.a = A.turnx * r1 + B.turnx * s1;
  // Twice the blend, capped at 1, so turn a is finished at t = 0.575.
  if (fl.quickturn) n.a = mix(A.turnx, B.turnx, std::min(2 * s1, 1.0f));
  n.b = A.turny * r1 + B.turny * s1;
  n.c = A.turnz * r1 + B.turnz * s1;
  // The sweeping arcs.
  if (sweeping) heartsarcs(n, f);
  // The low arc tilts the card on the way.
  if (lowarc && t > 0.12f) n.b -= 160 * (1 - t) * (t - 0.12f);
  // The talon's presses: cards pushed under it, taken from it, laid out of the table's trick.
  if (p.look.talonpresses) {
    if (dst == 11 && (src == 2 || src == 3)) n.c += 180 * t;
    // Tests the signed destination, since the unsigned one would also match 1.
    if (gs.phase == central::kPhaseChoice && f.dst == -1 && src == 11 && t < 0.7f) n.x -= 120 * std::sin(pi * t / 0.7f);
    // Index 1 keeps its height while index 0 sinks and index 2 rises by up to 60, which parts the
    // cards on the way.
    if (src == 12 && dst >= 4 && dst <= 9) n.z += 60 * std::sin(pi * t) * float(f.srcidx - 1);
  }
}

// The bend: A's at the start, B's at the end, flat between.
void bendends(typen::TCardMotion& m, const TFlight& f) {
  // These values stand for the deal, under-stock and shift types. landingbend replaces them all
  // for a slide, the bend alone for out-and-back, and for other types all three unless a
  // turning-over flag is set.
  const typen::TCardPlace &A = f.a, &B = f.b;
  const float t = f.t;
  m.bendp = 1.0f;
  m.bendq = 0;
  m.bendaxis = A.flip;
  if (t < edge) {
    m.bendaxis = A.flip;
    // Fades from A's full value to 0 at the edge; at t = 0.05 two thirds are left.
    m.bendp = (edge - t) * A.draw[kfalloff] / edge;
    m.bendq = (edge - t) * A.draw[kbend] / edge;
  } else if (t > 1 - edge) {
    m.bendaxis = B.flip;
    m.bendp = (t - 1 + edge) * B.draw[kfalloff] / edge;
    m.bendq = (t - 1 + edge) * B.draw[kbend] / edge;
  }
}

// The toss: a half turn off the hand, a hop and a sweep toward the human.
void toss(Now& n, const TPathStep& p) {
  const TFlight& f = p.f;
  const typen::TCardPlace &A = f.a, &B = f.b;
  const float t = f.t;
  const int src = p.src;
  // Starts the turns afresh and completes them at about t = 0.62; the tilts below must come after
  // it.
  blendturns(n, A, B, std::min(1.8f * p.s1, 1.0f));
  // Turn c starts half a turn off, holds that until t = 0.1 and loses it by t = 0.5; at t = 0.3 it
  // is 90 off.
  if (t < 0.1f)
    n.c += 180;
  else if (t < 0.5f)
    n.c += 180 * (1 - (t - 0.1f) / 0.4f);
  if (t > 0.3f && t < 0.95f && src != 16) n.b += 70 * std::sin(pi * (t - 0.3f) / 0.65f);
  n.z += 75 * std::sin(pi * t);
  if (t < 0.7f) n.z += 75 * std::sin(pi * t / 0.7f);
  if (t > 0.3f) n.z -= 60 * std::sin(pi * (t - 0.3f) / 0.7f);
  if (t > 0.65f) n.z -= 30 * std::sin(pi * (t - 0.65f) / 0.35f);
  if (t > 0.4f) n.x -= 120 * std::sin(pi * (t - 0.4f) / 0.6f);
  // The pull grows with A's distance from x = 0, so cards starting farther out are drawn in more.
  if (t < 0.4f) n.x -= 0.4f * A.x * std::sin(pi * t / 0.4f);
  if (t < 0.9f) n.x -= 0.6f * A.x * std::sin(pi * t / 0.9f);
  if (src != 16) {
    // One hump split in two with a level stretch between: both sines stand at 1 where they meet
    // the flat 60, at t = 0.4 and t = 0.7.
    if (t > 0.1f && t < 0.4f)
      n.y -= 60 * std::sin(pi * (t - 0.1f) / 0.6f);
    else if (t >= 0.4f && t <= 0.7f)
      n.y -= 60;
    else if (t > 0.7f)
      n.y -= 60 * std::sin(pi * (t - 0.4f) / 0.6f);
    if (t <= 0.8f) n.y -= 120 * std::sin(pi * t / 0.8f);
  } else {
    n.z += 30 * std::sin(pi * t) * float(f.srcidx);
    if (t < 0.4f) n.y -= 120 * std::sin(pi * t / 0.4f);
    if (t > 0.3f) n.y -= 100 * std::sin(pi * (t - 0.3f) / 0.7f);
  }
  if (p.look.tossdrop && t > 0.666666f) n.y -= 120 * std::sin(3 * pi * (t - 0.666666f));
  if (p.look.swapsweeps && src == 11 && central::cg().gs.phase == central::kPhasePlay) {
    n.x -= 400 * std::sin(pi * t);
    n.y -= 120 * std::sin(pi * t);
  }
}

// The flick: a quick rise and fall with the card's height pulled in.
void flick(typen::TCardMotion& m, Now& n, const TPathStep& p) {
  const float t = p.f.t;
  // Stops at the sine's first return to 0, near t = 0.52, so the hump ends smoothly.
  if (6 * t < pi) {
    n.z += 50 * std::sin(6 * t);
    n.x -= 50 * std::sin(6 * t);
  }
  // Rises to 70, drops to -10 by about t = 0.76, rests there until 0.9 and is back at 0 by about
  // 0.94.
  if (t < 0.7f)
    n.z += 100 * t;
  else if (t < 0.9f)
    n.z += std::max(70 - 1400 * (t - 0.7f), -10.0f);
  else
    n.z += std::min((t - 0.9f) * 800 / 3 - 10, 0.0f);
  // Reaches -640 at t = 0.8 and returns to 0 at t = 1.
  if (t < 0.8f)
    m.heightoff -= 800 * t;
  else
    m.heightoff -= 640 - 3200 * (t - 0.8f);
  // Replaces the turns, including a toss's, when both flags are set.
  blendturns(n, p.f.a, p.f.b, std::min(1.4f * p.s1, 1.0f));
}

// The small flags after toss and flick: the lift, the drop, the spins and the turning-over
// wobble.
void smallflags(typen::TCardMotion& m, Now& n, const TPathStep& p) {
  // Runs after toss and flick because both replace the turns, which would wipe out the spins added
  // here.
  const TFlight& f = p.f;
  const typen::TCardPlace& B = f.b;
  const TPathFlags& fl = p.fl;
  const float t = f.t, s2 = p.s2;
  if (fl.lift) {
    m.lift -= 150 * std::sin(pi * t);
    if (p.look.swapsweeps && f.dstidx == 4 && t > 0.3f) n.x -= 0.4f * B.x * std::sin(pi * (t - 0.3f) / 0.7f);
    if (p.look.talonpresses && p.dst == 11 && p.src == 1) {
      if (t > 0.3f) n.c -= 180 * (t - 0.3f) / 0.7f;
      n.y -= 80 * std::sin(pi * t);
      if (t < 0.6f) n.z -= 80 * std::sin(pi * t / 0.6f);
    }
  }
  if (fl.drop) {
    // Grows to 0.15 at t = 0.15, then shrinks evenly to 0 at t = 0.85. The height offset is thus
    // -480 at its deepest, and being assigned, it replaces the flick's.
    const float w = t < edge ? t : t <= 1 - edge ? (edge - t) * edge / (1 - 2 * edge) + edge : 0.0f;
    m.heightoff = -3200 * w;
  }
  // Each spin is a full 360 over the flight, so the card lands with the turn it would have had
  // without it.
  if (fl.spinc) n.c -= 360 * s2;
  if (fl.spinb) n.b += 360 * s2;
  if (fl.spina) n.a -= 360 * s2;
  if ((fl.toface || fl.toback) && t > 0.15f && t < 0.85f) {
    // The sine covers exactly half a wave between the two limits, so the wobble starts and ends at
    // 0 and peaks at 8 times the spin factor at t = 0.5.
    const float wobble = 8 * f.spin * std::sin((t - 0.15f) * 10 * pi / 7);
    m.bendq += fl.reverse ? -wobble : wobble;
    m.bendaxis = fl.toface ? 1 : 0;
    m.bendp = 0;
  }
}

// Last, by the move type: the bend the card lands with.
void landingbend(typen::TCardMotion& m, Now& n, const TPathStep& p) {
  const TFlight& f = p.f;
  const typen::TCardPlace &A = f.a, &B = f.b;
  const float t = f.t;
  switch (f.type) {
    case arDeal:
    case arUnderStock:
    case arShift:
      break;
    // Bends evenly from A's to B's over the whole way, keeping A's axis and fall-off, and cancels
    // any lift set by the flags.
    case arSlide: {
      const float c = std::clamp(t, 0.0f, 1.0f);
      m.bendq = mix(A.draw[kbend], B.draw[kbend], c);
      m.bendaxis = A.flip;
      m.bendp = A.draw[kfalloff];
      m.lift = 0;
      break;
    }
    case arOutAndBack:
      // Flat at both ends, with a bend of 5 at t = 0.5.
      m.bendq = 20 * t * (1 - t);
      if (p.look.outbackhop) {
        m.bendq = 0;
        n.z += 50 * sin2(pi * t);
      }
      break;
    default:
      // B's bend applies from the first moment, whatever t is. Flights that turn over keep the
      // wobble smallflags has just written.
      if (!p.fl.toface && !p.fl.toback) {
        m.bendq = B.draw[kbend];
        m.bendaxis = B.flip;
        m.bendp = B.draw[kfalloff];
      }
      break;
  }
}

}  // namespace

void flightpath(typen::TCardMotion& m, const TFlight& f) {
  const float t = f.t;
  // Blend values.
  float s1 = t < edge ? 0.0f : (t - edge) / (1 - edge);
  // The card is at B at t = 0.575 and back at A at t = 1. This must precede r1, so that the two
  // weights still add up to 1.
  if (f.type == arOutAndBack) s1 = 4 * s1 * (1 - s1);  // out and back
  const float r1 = 1 - s1;
  // Runs from 0 at t = 0.075 to 1 at t = 0.925, centred on the flight; the clamp keeps the spins
  // still outside that.
  const float s2 = std::clamp((t - edge / 2) / (1 - edge), 0.0f, 1.0f);
  const TPathStep p{f, decodepath(f.path), central::tablelook().cards, std::abs(f.src), std::abs(f.dst), s1, r1, s2};

  // Cleared before the stages run, because flick and the lift flag subtract from what they find
  // here.
  m.heightoff = 0;
  m.lift = 0;
  Now n{};
  basepath(n, p);
  arcsandturns(n, p);
  bendends(m, f);
  // The small flags.
  if (p.fl.toss) toss(n, p);
  if (p.fl.flick) flick(m, n, p);
  smallflags(m, n, p);
  landingbend(m, n, p);

  m.offset[0] = n.x;
  m.offset[1] = n.y;
  m.offset[2] = n.z;
  m.turna = n.a;
  m.turnb = n.b;
  m.turnc = n.c;
}

}  // namespace glu
