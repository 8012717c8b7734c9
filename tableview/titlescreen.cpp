// The title screen's ten tumbling cards over the background picture.
#include "tableview/titlescreen.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/central.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/setup.h"
#include "framework/korvex.h"
#include "tableview/carddraw.h"
#include "tableview/cardtextures.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/tablegeometry.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace glu {


namespace {

korvex::TKVXApplication* app() { return central::links().app; }

float r() { return static_cast<float>(gtool::cosmeticrandom().real()); }
int roundi(double x) { return static_cast<int>(std::nearbyint(x)); }

constexpr float kPi = 3.14159f;

// The title's projection: the camera, then a perspective 35.25 degrees high at the window's
// shape, near 1, far 50.
void titleprojection() {
  auto& g = gl();
  const double f = 1.0 / std::tan(35.25 / 2 * 3.14159265358979 / 180), aspect = windowratio(), n = 1, fr = 50;
  // The sixteen values stand column by column, as OpenGL takes them. The -1 makes a point's w its
  // distance in front of the camera, which gives the perspective. With f about 3.15, near 1 and
  // far 50, the two depth terms come to about -1.04 and -2.04.
  const double perspective[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (fr + n) / (n - fr), -1,
                                  0, 0, 2 * fr * n / (n - fr), 0};
  setcameraprojection();
  g.multmatrix(perspective);
  g.matrixmode(GL_MODELVIEW);
}

}  // namespace

// Needs f.number set beforehand, since the depth comes from it: card 1 flies at z -1825, card 10
// at -250. The negative vy throws the card upwards because y grows downwards. The phase spin and
// the three turn angles are kept, so a card thrown again goes on from the pose it had.
void resetflyingcard(int n) {
  TFlyingCard& f = tvs().flyingcards.at(static_cast<size_t>(n));
  f.x = 380;
  f.y = 1800;
  f.z = static_cast<float>(f.number) * 350 / 2 - 2000;
  f.vx = (r() - 0.56f) * 600;
  f.vy = -1500;
  f.vz = 0;
  f.spin1 = (r() - 0.5f) * 300;
  f.spin2 = (r() - 0.5f) * 300;
  f.spin3 = (r() - 0.5f) * 300;
  const int suit = 1 + gtool::cosmeticrandom().below(3);
  const int rank = roundi(5 * r()) + 1;
  f.face = facetexture(suit, rank);
  f.bendacross = r() > 0.5f ? 1 : 0;
  f.bendfalloff = r();
  f.bendamount = roundi(10 * r());
  f.coasting = 0;
}

// With 60 measured, a gap of 200 ms stands for 5 frames per second and the result is 5; a gap of
// 10 ms stands for 100 and the 60 stays. The early return for 0 also keeps the division away from
// zero.
float titlerate(float measured, uint64_t sincelast) {
  if (sincelast == 0) return measured;
  const float gap = 1000.0f / static_cast<float>(std::min<uint64_t>(sincelast, kTitleLongestStepMs));
  return measured > 0.1f ? std::min(measured, gap) : gap;
}

void initflyingcards() {
  central::fullsizecards();
  // Forgets the last title frame, so the first step moves by the measured rate and not by the time
  // spent away from the title.
  tvs().titletick = 0;
  gtool::cosmeticrandom().randomize();
  for (int i = 1; i <= 10; ++i) {
    TFlyingCard& f = tvs().flyingcards[static_cast<size_t>(i)];
    f.number = i;
    resetflyingcard(i);
    // Replaces the place and speed of the throw just made: card 1 starts at y 833 with vy about
    // -417, card 4 at 1833 with about -617, so cards starting lower rise faster.
    f.y = static_cast<float>(i) * 1000 / 3 + 500;
    f.vy = f.vy / 6 - f.y / 5;
    f.coasting = 1;
  }
}

void moveflyingcards(float framerate, bool paused) {
  if (paused) return;
  const float k = framerate > 0.1f ? 0.8f / framerate : 0.0f;
  const auto wrap = [](float& t) {
    if (t > 10000 || t < -10000) t = 0;
  };
  for (int i = 1; i <= 10; ++i) {
    TFlyingCard& f = tvs().flyingcards[static_cast<size_t>(i)];
    if (k > 0) {
      // The factor 1.0, 1.1 or 1.2 by card number keeps the cards from moving in step; at 60
      // frames per second k is about 0.0133.
      const float s = k * (1 + 0.1f * static_cast<float>(i % 3));
      f.spin += 100 * s;
      if (f.spin > 360) f.spin -= 360;
      f.x += f.vx * s;
      f.y += f.vy * s;
      f.z += f.vz * s;
      f.turn1 += f.spin1 * s;
      f.turn2 += f.spin2 * s;
      f.turn3 += f.spin3 * s;
      if (f.coasting == 0) f.vy += 600 * s;
    }
    wrap(f.turn1);
    wrap(f.turn2);
    wrap(f.turn3);
    if (f.y < 600) f.coasting = 0;
    // In small steps a throw from 1800 at -1500 under a pull of 600 turns back near y -75, so a
    // thrown card normally ends by falling past 2600.
    if (f.y > 2600 || f.y < -800) resetflyingcard(i);
    if (f.z > 0) f.vz -= 20;
  }
}

void drawflyingcards() {
  auto& g = gl();
  korvex::TKVXApplication* a = app();
  g.note("title", 0, 0);
  g.matrixmode(GL_PROJECTION);
  g.pushmatrix();
  titleprojection();
  // The background leaves no depth values behind, so it can't hide a card.
  g.depthmask(false);
  g.disable(GL_LIGHTING);
  g.enable(GL_TEXTURE_2D);
  g.color(1, 1, 1, 1);
  // The picture reaches past the 4:3 middle of a wider window by a margin on either side.
  const int mx = std::max(0, roundi(404 * (windowratio() * 0.75 - 1)));
  // At 16:9 the margin is 135 and the picture spans -135 to 943; at 4:3 or narrower it is 0.
  if (a && a->backtex > 0)
    a->drawsprite({.picture = a->backtex, .x = -mx, .y = 0, .width = 808 + 2 * mx, .height = 608});
  g.enable(GL_DEPTH_TEST);
  g.depthmask(true);
  tvs().simplecards = false;
  tvs().drawlayer = 0;
  // Where drawing is slow, the frame loop rests between the title's frames (they may take
  // only a share of the processor): the cards move by the time that passed meanwhile.
  const uint64_t now = nowticks(), last = tvs().titletick;
  // Stored before the step, so the next frame measures from here. The test now > last below keeps
  // the unsigned difference from wrapping.
  tvs().titletick = now;
  moveflyingcards(titlerate(central::form().framerate(), last != 0 && now > last ? now - last : 0),
                  a && a->rotationpause != 0);
  // Both sides of a card lie in one sheet: each shows only from its own front.
  g.enable(GL_CULL_FACE);
  g.cullface(GL_BACK);
  const bool tall = a && a->viewheight >= 768;
  for (int i = 1; i <= 10; ++i) {
    const TFlyingCard& f = tvs().flyingcards[static_cast<size_t>(i)];
    // Swings between plus and minus 2.5 times bendamount, at most 25 either way.
    const float bend = std::sin(f.spin * kPi / 180) * static_cast<float>(f.bendamount) * 2.5f;
    // Without older depth values, a card covers those drawn before it even where their bent sheets
    // would cut through each other.
    if (tall) g.clear(GL_DEPTH_BUFFER_BIT);
    drawcard({.texture = f.face, .bendacross = f.bendacross != 0, .x = f.x, .y = f.y, .z = f.z, .width = 200,
             .height = 350, .corner = 7.0f, .bend = bend, .bendfalloff = f.bendfalloff, .turn1 = f.turn1,
             .turn2 = f.turn2, .turn3 = f.turn3, .stack = -5, .index = -5});
    drawcard({.texture = cardtextures().back, .bendacross = f.bendacross != 0, .backside = true, .x = f.x, .y = f.y,
             .z = f.z, .width = 200, .height = 350, .corner = 7.0f, .bend = bend, .bendfalloff = f.bendfalloff,
             .turn1 = f.turn1, .turn2 = f.turn2, .turn3 = f.turn3, .stack = -5, .index = -5});
  }
  g.disable(GL_CULL_FACE);
  g.enable(GL_TEXTURE_2D);
  g.matrixmode(GL_PROJECTION);
  // Balances the push above and gives back the projection that was set before the title.
  g.popmatrix();
  g.matrixmode(GL_MODELVIEW);
}

}  // namespace glu
