#pragma once
// The action-menu rows of Hearts: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hearts {

// What the rules tell the rows: the passing direction (1 left, 2 right, 3 across), the
// pile the seat passes to, and the info line over the pass button (empty once three cards
// are marked).
struct THeartsMenu {
  int direction = 0;
  int pile = 0;
  std::string prompt;
};
// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const THeartsMenu& m);

}  // namespace hearts
