#include "core/speechlink.h"

#include <cmath>

#include "core/bubbles.h"
#include "core/gtool.h"
#include "platform/sys/clock.h"

namespace speech {
namespace {

Links g_links;

}  // namespace

Links& links() { return g_links; }

void reset_for_test() {
  g_links = Links{};
  board() = BubbleBoard{};
}

int gameid() { return linked(g_links.gameid, 18); }
int players() { return linked(g_links.players, 4); }
int voiceofseat(int seat) { return linked(g_links.voice, 0, seat); }
bool fastrun() { return linked(g_links.fastrun, false); }
uint64_t now() { return g_links.now ? g_links.now() : sys::ticks(); }

double random01() {
  if (g_links.random) {
    const double r = g_links.random();
    return r < 0 || r >= 1 ? 0 : r;
  }
  return gtool::cosmeticrandom.real();
}

int randomint(int lo, int hi) {
  if (hi <= lo) return lo;
  const int span = hi - lo + 1;
  const int k = static_cast<int>(std::floor(random01() * span));
  return lo + (k < span ? k : span - 1);
}

void seed(uint32_t value) { gtool::cosmeticrandom.seed(value); }

}  // namespace speech
