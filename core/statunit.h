#pragma once
// Per-seat counters of a match: row 1 the game points each seat won, row 2 how often each
// seat closed the talon (the Schnapsen rules count into it). The display is switched off
// for good, so the counters are kept but never shown.
#include <cstdint>

namespace statunit {

// table[row][column] += value; row and column 0..10 (sys::RangeError otherwise), the sum
// overflow-checked (sys::RangeError too).
void addstat(int column, int row, int32_t value);
// All 121 cells to 0.
void clear();
// The statistics display; the switch is off, so it shows and changes nothing.
void stattext();
int32_t stat(int column, int row);

}  // namespace statunit
