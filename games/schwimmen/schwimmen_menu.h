#pragma once
// The action-menu rows of Schwimmen: what the questions of its rules offer the seat on turn.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace central::menurows {
// The rows of Schwimmen for question `kind`; false when it has none.
bool schwimmen(int kind);
}  // namespace central::menurows
