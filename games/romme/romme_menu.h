#pragma once
// The action-menu rows of Rommé and Gin Rummy: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace romme {

// What the rules tell the rows: Gin Rummy's draw counter.
struct TRommeMenu {
  int32_t draws = 0;
};
// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const TRommeMenu& m);

}  // namespace romme
