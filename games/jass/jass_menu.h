#pragma once
// The action-menu rows of Jass: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace jass {

// What the rules tell the rows: the Weis entries of the seat (up to five captions with
// values), and which of the modes 15 Obenabe, 16 Undenufe and 17 Slalom are on.
struct TJassMenu {
  std::vector<std::pair<std::string, int>> weis;
  std::array<bool, 3> modes{true, true, true};
};
// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const TJassMenu& m);

}  // namespace jass
