#pragma once
// The action-menu rows of Rommé and Gin Rummy: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace romme {

struct MenuLinks {
  std::function<int32_t()> gindraws;      // Gin Rummy: the draw counter
};
MenuLinks& menulinks();

}  // namespace romme

namespace central::menurows {
// The rows of Rommé and Gin Rummy for question `kind`; false when it has none.
bool romme(int kind);
}  // namespace central::menurows
