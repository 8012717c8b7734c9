#pragma once
// The title screen: while no game runs, ten playing cards are thrown up from below the
// background picture, turn about three axes, bend back and forth, fall back and are thrown
// anew once they leave the visible range.
//
// Places are in card units (y grows downwards on the screen), speeds in card units per
// second, turns in degrees.
#include <array>
#include <cstdint>

namespace glu {

struct TFlyingCard {
  float x = 0, y = 0, z = 0;
  float turn1 = 0, turn2 = 0, turn3 = 0;  // about x, y and z
  uint8_t bendacross = 0;                 // bend across the width instead of along the height
  float bendfalloff = 0;                  // 0..1
  float spin = 0;                         // phase of the bending, 0..360 degrees
  float vx = 0, vy = 0, vz = 0;
  float spin1 = 0, spin2 = 0, spin3 = 0;  // turning speeds of turn1..turn3
  int32_t face = 0;                       // texture of the card's face
  uint8_t coasting = 0;                   // no gravity while set
  int32_t number = 0;                     // 1..10
  int32_t bendamount = 0;                 // 0..10
};

// Cards 1..10 (entry 0 unused) are TTableViewState::flyingcards (viewstate.h).

// Starts the animation: the card scale back to 1.0, the cosmetic generator seeded from the
// clock, the ten cards rising from below without gravity.
void initflyingcards();
// Throws card n (1..10) anew from below the screen.
void resetflyingcard(int n);
// The longest time one step of the motion covers, in milliseconds.
inline constexpr uint64_t kTitleLongestStepMs = 1000;
// The frame rate the next step moves for: the measured rate, or the rate the time since
// the last title frame (`sincelast` ms, 0 unknown) stands for where that was longer (the
// frames between rested), with one step covering at most kTitleLongestStepMs.
float titlerate(float measured, uint64_t sincelast);
// One step of the motion for the measured frame rate: at 0.1 frames per second or less, or
// while paused, nothing moves.
void moveflyingcards(float framerate, bool paused);
// One frame of the title screen: the background picture, the motion, the ten cards.
void drawflyingcards();

}  // namespace glu
