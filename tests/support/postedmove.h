#pragma once
// The move a computer player or a click posted, taken as rules that accept it take it.
#include "core/central.h"
#include "core/controller.h"

namespace testsupport {

// Takes the move posted last (TCG::takemove: it becomes the answer in the state and the
// computer players note it) and empties the queue; false when nothing was posted.
inline bool takeposted() {
  using central::cg;
  if (cg().queuedmoves().empty()) return false;
  const central::TMove m = cg().queuedmoves().back();
  cg().clearmoves();
  cg().takemove(m);
  return true;
}

}  // namespace testsupport
