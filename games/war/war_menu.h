#pragma once
// The action-menu rows of War: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace central::menurows {
// The rows of War for question `kind`; false when it has none.
bool war(int kind);
}  // namespace central::menurows
