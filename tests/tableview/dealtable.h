#pragma once
// A dealt Schafkopf table without playing: four hands of eight cards fanned by the table
// layout and two cards of the first trick in the table centre. Used by the table view's
// drawing tests and its benchmark.
#include "core/central.h"
#include "core/glu.h"
#include "tableview/tablelayout.h"

namespace tabletest {

inline void dealschafkopftable() {
  central::cg().gameid = uint8_t(central::gidschafkopf);
  central::cg().players = 4;
  glu::playercount() = 4;
  central::screenmode() = 1;
  int n = 0;
  for (int s = 1; s <= 4; ++s) {
    auto& st = glu::stacks()[s];
    st.place = s;
    st.anz = s <= 2 ? 8 : 7;
    for (int i = 1; i <= st.anz; ++i, ++n) {
      st.slot[i].card.suit = uint8_t(n % 4 + 1);
      st.slot[i].card.rank = uint8_t(n / 4 % 8 + 1);
    }
  }
  glu::layouttable(true);
  auto& trick = glu::stacks()[12];
  trick.anz = 2;
  for (int i = 1; i <= 2; ++i) {
    trick.slot[i].card.suit = uint8_t(i + 1);
    trick.slot[i].card.rank = uint8_t(8 - i);
    trick.slot[i].pos = glu::placetrickcard(i + 2, 1);
  }
}

}  // namespace tabletest
