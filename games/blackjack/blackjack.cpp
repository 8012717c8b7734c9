#include "games/blackjack/blackjack.h"

#include <algorithm>

#include "core/central.h"
#include "games/poker/pokerchips.h"

namespace blackjack {

int dealerseat(int n) { return n / 2 + 1; }

bool dealerbroke() {
  const int n = std::min<int>(central::cg().players, 6);
  for (int s = 1; s <= n; ++s)
    if (s != dealerseat(n) && pokerchips::stackvalue(s) > 19999) return true;
  return false;
}

}  // namespace blackjack
