// Hover levels of the hand and talon hot spots, stepped once a frame.
#include "tableview/hoverfade.h"

#include <algorithm>
#include <array>

#include "core/glu.h"
#include "framework/kvxfade.h"
#include "tableview/picking.h"
#include "tableview/viewstate.h"

namespace glu {

void stephoverfades(int hovered, uint64_t elapsedms) {
  auto& levels = tvs().hoverlevels;
  // The step is this frame's share of a full fade: with a duration of 350 ms, a 35 ms frame moves
  // a level by 0.1.
  const float step = static_cast<float>(elapsedms) / static_cast<float>(korvex::kFadeDuration);
  // Entry 0 stands for no spot and is skipped, so hovered = 0 lets all the spots fall.
  for (size_t n = 1; n < levels.size(); ++n) {
    float& l = levels[n];
    l = static_cast<int>(n) == hovered ? std::min(1.0f, l + step) : std::max(0.0f, l - step);
  }
}

float hoverfade(int spot) {
  const auto& levels = tvs().hoverlevels;
  return spot >= 1 && spot < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(spot)] : 0.0f;
}

void stepseathovers(int seat, uint64_t elapsedms) {
  auto& levels = tvs().seathoverlevels;
  const float step = static_cast<float>(elapsedms) / static_cast<float>(korvex::kFadeDuration);
  // Seats count from 1 as well; seat 0 raises none.
  for (size_t n = 1; n < levels.size(); ++n) {
    float& l = levels[n];
    l = static_cast<int>(n) == seat ? std::min(1.0f, l + step) : std::max(0.0f, l - step);
  }
}

float seathoverfade(int seat) {
  const auto& levels = tvs().seathoverlevels;
  return seat >= 1 && seat < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(seat)] : 0.0f;
}

namespace {

// The point lies inside the quadrangle of the four corners (in order round it).
bool insidequad(const std::array<float, 8>& q, float x, float y) {
  // The point is inside when it lies on the same side of all four edges, whichever way round the
  // corners run. For the unit square, (2, 0.5) gives +0.5 at the first edge and -1 at the second,
  // so it is outside.
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const float ax = q[2 * i], ay = q[2 * i + 1], bx = q[(2 * i + 2) % 8], by = q[(2 * i + 3) % 8];
    const float cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
    // A point on an edge's line takes no side there; the other edges decide.
    if (s == 0) continue;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  // Still 0 when the corners collapse into one point, which then contains nothing.
  return sign != 0;
}

}  // namespace

int seatunderpoint(int x, int y) {
  // Capped so that a seat returned here has a level to step.
  const int np = std::min(playercount(), static_cast<int>(tvs().seathoverlevels.size()) - 1);
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  static constexpr float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int seat = 2; seat <= np; ++seat) {
    const typen::TSpieler& hand = stacks()[seat];
    for (int i = 1; i <= std::min(hand.anz, typen::maxslots); ++i) {
      std::array<float, 8> q{};
      bool seen = true;
      // A card with a corner that gives no screen point is skipped whole.
      for (int k = 0; k < 4 && seen; ++k) seen = cardscreenpoint(seat, i, corners[k][0], corners[k][1], q[2 * k], q[2 * k + 1]);
      if (seen && insidequad(q, px, py)) return seat;
    }
  }
  return 0;
}

int hoveredspot() {
  // The talon goes before a hovered hand card.
  if (pickedstack() == 11) return kTalonSpot;
  return hovercard() >= 1 && hovercard() < kTalonSpot ? hovercard() : 0;
}

}  // namespace glu
