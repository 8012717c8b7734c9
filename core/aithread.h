#pragma once
// The job record of the Skat computer player, held by the game object. Its thread body
// would end as soon as it started, so no thread is made: the body runs once when the
// record is made.
#include <cstdint>

#include "core/typen.h"

namespace central {

class TAIThread {
 public:
  TAIThread() { execute(); }
  // The thread body: clears the first two integers and both flags.
  void execute();

  int32_t value1 = 0, value2 = 0, value3 = 0, value4 = 0;
  uint8_t flag1 = 0, flag2 = 0;
  typen::THand hand1, hand2;
};

}  // namespace central
