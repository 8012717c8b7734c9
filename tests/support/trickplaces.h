#pragma once
// A stand-in table view's places for the trick cards of a game loaded mid-trick: each seat's
// card at a place of its own, and the table stack read back as card, place and height.
#include <cstdio>
#include <string>
#include <vector>

#include "core/glu.h"

namespace testsupport {

inline typen::TCardPlace seatplace(int seat) {
  typen::TCardPlace p;
  p.x = 10.0f * float(seat);
  p.y = -2.0f * float(seat);
  p.turnz = 7.0f * float(seat);
  return p;
}

inline std::vector<std::string> tablecards(int stack) {
  std::vector<std::string> out;
  const typen::TSpieler& t = glu::stacks()[stack];
  for (int i = 1; i <= t.anz; ++i) {
    const typen::TCardSlot& c = t.slot[i];
    char line[96];
    std::snprintf(line, sizeof line, "%d/%d at %g,%g,%g turned %g", c.card.rank, c.card.suit, double(c.pos.x),
                  double(c.pos.y), double(c.pos.z), double(c.pos.turnz));
    out.emplace_back(line);
  }
  return out;
}

}  // namespace testsupport
