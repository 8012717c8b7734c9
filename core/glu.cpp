#include "core/glu.h"

#include "platform/sys/errors.h"

namespace glu {

typen::Arr<TSpieler, 1, typen::maxstacks> stacks;
typen::Arr<TSpieler, 1, typen::maxstacks> startstacks;
int32_t playercount = 0;
typen::Arr<typen::TMoveEntry, 1, typen::maxslots> movequeue;
int32_t movecount = 0;
uint8_t aStatus = asNone;
uint8_t bjdealing = 0;
int32_t pickedstack = 0;
int32_t pickedslot = 0;
int32_t hovercard = 0;

TSpieler& stackat(int n) {
  if (n < 0) {
    sys::checkrange(-n, 1, typen::maxstacks, "mirror stack");
    return startstacks[-n];
  }
  sys::checkrange(n, 1, typen::maxstacks, "stack");
  return stacks[n];
}

void reset_for_test() {
  for (int i = 1; i <= typen::maxstacks; ++i) {
    stacks[i] = TSpieler{};
    startstacks[i] = TSpieler{};
  }
  playercount = 0;
  for (int k = 1; k <= typen::maxslots; ++k) movequeue[k] = typen::TMoveEntry{};
  movecount = 0;
  aStatus = asNone;
  bjdealing = 0;
  pickedstack = pickedslot = hovercard = 0;
}

}  // namespace glu
