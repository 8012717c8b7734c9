/*
 * Forwards game questions to central::sound(), but a flag kept per world can also force a fast
 * run, and seeding goes straight to gtool's cosmetic generator.
 */
#include "core/speechlink.h"

#include <cmath>

#include "core/bubbles.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/world.h"

namespace speech {
namespace {

// The current world runs unattended (no waiting for speech).
struct TUnattended {
  bool on = false;
};

}  // namespace

int gameid() { return central::sound().gameid(); }
int players() { return central::sound().players(); }
int voiceofseat(int seat) { return central::sound().voice(seat); }
bool fastrun() { return central::world().part<TUnattended>().on || central::sound().fastrun(); }
uint64_t now() { return central::sound().now(); }
void setunattended(bool on) { central::world().part<TUnattended>().on = on; }

double random01() {
  const double r = central::sound().random();
  // A draw outside [0, 1) counts as 0, which randomint turns into lo.
  return r < 0 || r >= 1 ? 0 : r;
}

int randomint(int lo, int hi) {
  if (hi <= lo) return lo;
  const int span = hi - lo + 1;
  // For 1..6 the span is 6, so a draw of 0.5 gives k = 3 and returns 4.
  const int k = static_cast<int>(std::floor(random01() * span));
  return lo + (k < span ? k : span - 1);
}

void seed(uint32_t value) { gtool::cosmeticrandom().seed(value); }

}  // namespace speech
