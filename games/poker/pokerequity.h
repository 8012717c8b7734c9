#pragma once
// Exact equities of hole cards on the fast rank (pokerrank.h): one holding against another
// over every board, and one holding against a random holding over every board and every
// holding of the opponent. A tie counts half. Cards are the fast rank's numbers 0..51.
#include <cstdint>

namespace pokerki {

struct TEquity {
  uint64_t wins = 0, ties = 0, losses = 0;
  uint64_t total() const { return wins + ties + losses; }
  // The share of the pot: wins plus half the ties, over all outcomes; 0 without any.
  double value() const { return total() ? (double(wins) + 0.5 * double(ties)) / double(total()) : 0.0; }
};

// Holding a against holding b (four different cards) over all 1,712,304 boards of the 48
// other cards. An invalid set (a card twice or outside 0..51) gives no outcomes.
TEquity headsup(const uint8_t a[2], const uint8_t b[2]);
// Holding a against one random holding: every board of the 50 other cards and every
// holding of the 45 cards left, 2,097,572,400 outcomes (each class of opponent holdings
// that a relabelling of the suits keeping `a` turns into one another played out once).
TEquity againstrandom(const uint8_t a[2]);

}  // namespace pokerki
