#include "core/statunit.h"

#include "core/typen.h"
#include "core/world.h"
#include "platform/sys/errors.h"

namespace statunit {

namespace {

// The current world's counters.
struct TStatTable {
  typen::Arr<typen::Arr<int32_t, 0, 10>, 0, 10> cells;
};
typen::Arr<typen::Arr<int32_t, 0, 10>, 0, 10>& table() { return central::world().part<TStatTable>().cells; }

}  // namespace

void addstat(int column, int row, int32_t value) {
  sys::checkrange(column, 0, 10, "statistics column");
  sys::checkrange(row, 0, 10, "statistics row");
  int32_t sum;
  if (__builtin_add_overflow(table()[row][column], value, &sum))
    throw sys::RangeError("Integer overflow in statunit.addstat");
  table()[row][column] = sum;
}

void clear() {
  for (int r = 0; r <= 10; ++r)
    for (int c = 0; c <= 10; ++c) table()[r][c] = 0;
}

// The display switch is a fixed setting that is off, so there is nothing to show.
void stattext() {}

int32_t stat(int column, int row) { return table()[row][column]; }

}  // namespace statunit
