// Hover levels of the hand and talon hot spots, stepped once a frame.
#include "tableview/hoverfade.h"

#include <algorithm>
#include <array>

#include "core/glu.h"
#include "framework/kvxfade.h"
#include "tableview/viewstate.h"

namespace glu {

void stephoverfades(int hovered, uint64_t elapsedms) {
  auto& levels = tvs().hoverlevels;
  const float step = static_cast<float>(elapsedms) / static_cast<float>(korvex::kFadeDuration);
  for (size_t n = 1; n < levels.size(); ++n) {
    float& l = levels[n];
    l = static_cast<int>(n) == hovered ? std::min(1.0f, l + step) : std::max(0.0f, l - step);
  }
}

float hoverfade(int spot) {
  const auto& levels = tvs().hoverlevels;
  return spot >= 1 && spot < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(spot)] : 0.0f;
}

int hoveredspot() {
  if (pickedstack() == 11) return kTalonSpot;
  return hovercard() >= 1 && hovercard() < kTalonSpot ? hovercard() : 0;
}

}  // namespace glu
