#pragma once
// The pre-flop table's chances (the data file "pfp.txt", made by tools/pfpgen): for each of
// the 169 kinds of hole cards (two ranks, suited or not) the share of the pot against one to
// six random holdings, the board dealt to the river. Against one opponent the chance is
// exact, every board and every opponent holding counted; against more it is dealt out by a
// seeded generator until its standard error is below 0.1 %, the same numbers on every build.
// Built optimised without the sanitizers (see CMakeLists.txt), on the fast rank.
#include <array>
#include <cstdint>

#include "games/poker/pokerequity.h"

namespace pokerki {

// A kind of hole cards: rank indices 0..12 (2..ace), the first not below the second; a pair
// is never suited.
struct THoleKind {
  int high = 0, low = 0;
  bool suited = false;
};
// Index 0..337 of a kind: 13 x high + low, plus 169 when suited.
inline int kindindex(const THoleKind& k) { return 13 * k.high + k.low + (k.suited ? 169 : 0); }

// The exact outcomes of one holding of every kind against one random holding, over every
// board and every holding of the opponent (2,097,572,400 outcomes each), by kindindex; the
// kinds that do not exist (a suited pair, the low rank above the high) stay empty. The boards
// are walked once each up to a relabelling of the suits, on `threads` threads.
std::array<TEquity, 338> headsupkinds(int threads);

// The sampled share of the pot of holding `kind` against `opponents` (2..6) random holdings:
// deals in batches until the standard error is below `targeterror`; `seed` picks the deals.
struct TSampled {
  double value = 0.0, error = 0.0;
  uint64_t deals = 0;
};
TSampled sampledequity(const THoleKind& kind, int opponents, uint64_t seed, double targeterror);

// The whole table: the chance x 255 rounded, at pokerchips::pfpoffset(high + 1, low + 1,
// suited, opponents) and at the place with the ranks swapped; a pair's suited place holds
// its unsuited chance. `largesterror` (when given) receives the largest sampled error.
std::array<uint8_t, 2028> preflopbytes(int threads, double* largesterror = nullptr);

}  // namespace pokerki
