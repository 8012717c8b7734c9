#include "core/tablelook.h"

#include "core/gamehooks.h"

namespace central {

const TTableLook& tablelook() {
  static const TTableLook common;
  const auto& table = currenthooks().table;
  return table ? *table : common;
}

}  // namespace central
