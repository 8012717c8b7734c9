#include "games/maumau/maumau_look.h"

#include <algorithm>

namespace maumau {

namespace {

void seats(central::TSeatLook& s) {
  (void)s;
}

void cards(central::TCardLook& c) {
  // The wish card lies on the table stack: its mirror image stays faint.
  c.mirrorcap = [](const central::TMirrorCard& card, float alpha) {
    return card.stack == 12 ? std::min(alpha, 0.3f) : alpha;
  };
  c.dimtalonon14 = true;
  c.tablebothsides = true;
  c.handspotsbyrules = true;
}

void plates(central::TPlateLook& p) {
  (void)p;
}

}  // namespace

std::shared_ptr<const central::TTableLook> tablelook() {
  auto look = std::make_shared<central::TTableLook>();
  seats(look->seats);
  cards(look->cards);
  plates(look->plates);
  return look;
}

}  // namespace maumau
