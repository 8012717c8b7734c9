#pragma once
// The flight path of a card: where a flying card is drawn at shaped progress t, a blend
// between the placement it leaves (A) and the one it lands on (B), bent into arcs, spins and
// a turning-over wobble chosen by the move type and the path flags.
#include <cstdint>

#include "core/typen.h"

namespace glu {

struct TFlight {
  float t = 0;         // shaped progress 0..1
  float progress = 0;  // the motion's own progress (the late rise of a human's trick card)
  int type = 0;        // move type of the queue entry
  int32_t path = 0;    // path flags
  float spin = 0;      // spin factor: size of the turning-over wobble
  int src = 0, srcidx = 0, dst = 0, dstidx = 0;  // as queued (negative: start copies)
  typen::TCardPlace a, b;
};

// The path flags: the large markers, then the small flags.
enum : int32_t {
  pfDive = 65792,     // dips below the table late in the flight
  pfSwoop = 32896,    // swoops toward the human
  pfWiggle = 16448,   // wiggles sideways at the start
  pfArc = 8224,       // the arc (the Blackjack arc in Blackjack)
  pfMark4112 = 4112,  // no effect
  pfMark2056 = 2056,  // no effect
  pfQuickTurn = 1024, // turn a done by the middle of the flight
  pfToss = 512,
  pfFlick = 256,
  pfReverse = 128,    // reverses the turning-over wobble
  pfLift = 64,
  pfDrop = 32,
  pfSpinC = 16,
  pfSpinB = 8,
  pfSpinA = 4,
  pfToFace = 2,
  pfToBack = 1,
};

// Decodes the path flags, largest first: the set markers (bits by value above).
struct TPathFlags {
  bool dive = false, swoop = false, wiggle = false, arc = false, quickturn = false;
  bool toss = false, flick = false, reverse = false, lift = false, drop = false;
  bool spinc = false, spinb = false, spina = false, toface = false, toback = false;
};
TPathFlags decodepath(int32_t path);

// Fills the current values of the motion (x, y, z, height offset, lift, turns, bend-axis
// byte, bend fall-off and bend) for this frame.
void flightpath(typen::TCardMotion& m, const TFlight& f);

}  // namespace glu
