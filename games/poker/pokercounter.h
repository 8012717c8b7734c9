#pragma once
// The poker counter: the counts of a series of poker matches (hands played as "Runden",
// matches, points per seat), reported as "Spielergebnis" once the series has counted 20
// matches; and the rank weights the poker computer player's win estimate uses after the
// flop.
#include <cstdint>
#include <memory>
#include <string>

#include "core/typen.h"

namespace poker {

class TPokerCounter {
 public:
  TPokerCounter() { reset(); }

  // A new series: counts 1 and 1, no points, the rank weights set.
  void reset();
  void countmatch();
  void countround() { ++rounds; }
  bool islimitreached() const { return matches >= limit; }
  // Seat 0..6.
  void addpoints(int seat, int32_t points);
  // The text of the "Spielergebnis" message.
  std::string resulttext() const;
  // Shows the result in the application's message box (nothing without one).
  void showresult() const;
  // The weight of rank code 2..10, jack .. ace (index 0..12 from the two) in betting stage
  // 2..4; 1.0 outside the table.
  float rankweight(int stage, int rankindex) const;

  int32_t limit = 20;
  int32_t rounds = 0;    // shown as "Runden"
  int32_t matches = 0;   // shown as "Matches"
  typen::Arr<int32_t, 0, 6> points;  // seat 0 takes points but is never shown
  int32_t seats = 0;     // the seat count at the last counted match
  typen::Arr<typen::Arr<float, 0, 12>, 2, 4> weights;
};

// The counter of the running program (made at start-up, freed at shut-down).
extern std::unique_ptr<TPokerCounter> pokercounter;

}  // namespace poker
