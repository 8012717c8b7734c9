#pragma once
// The action-menu rows of Jass: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace jass {

struct MenuLinks {
  // The Weis entries of the seat (up to five captions with values) and whether a mode
  // (15 Obenabe, 16 Undenufe, 17 Slalom) is on (true).
  std::function<std::vector<std::pair<std::string, int>>()> jassweis;
  std::function<bool(int mode)> jassmode;
};
MenuLinks& menulinks();

}  // namespace jass

namespace central::menurows {
// The rows of Jass for question `kind`; false when it has none.
bool jass(int kind);
}  // namespace central::menurows
