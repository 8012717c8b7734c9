#pragma once
// The action-menu rows of Mau Mau: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace maumau {

// What the rules tell the rows: the penalty count; the seat holds two cards, can play one
// and has not said so; it can play, and it can draw (unknown: while the talon holds cards).
struct TMaumauMenu {
  int32_t penalty = 0;
  bool saylast = false;
  bool canplay = false;
  std::optional<bool> candraw;
};
// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const TMaumauMenu& m);

}  // namespace maumau
