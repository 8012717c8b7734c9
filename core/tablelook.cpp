/*
 * Chooses between the running game's table description and a shared default, and builds such
 * descriptions.
 */
#include "core/tablelook.h"

#include "core/gamehooks.h"

namespace central {

const TTableLook& tablelook() {
  static const TTableLook common;
  const auto& table = currenthooks().table;
  return table ? *table : common;
}

std::shared_ptr<const TTableLook> maketablelook(void (*seats)(TSeatLook&), void (*cards)(TCardLook&),
                                                void (*plates)(TPlateLook&)) {
  // The three fillers start from the fields' defaults; none may be null.
  auto look = std::make_shared<TTableLook>();
  seats(look->seats);
  cards(look->cards);
  plates(look->plates);
  return look;
}

}  // namespace central
