#pragma once
// The action-menu rows of Mau Mau: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace maumau {

struct MenuLinks {
  // The penalty count, and the seat's chances.
  std::function<int32_t()> maumaupenalty;
  std::function<bool()> maumausaylast;  // holds two cards, can play one, has not said so
  std::function<bool()> maumaucanplay;
  std::function<bool()> maumaucandraw;
};
MenuLinks& menulinks();

}  // namespace maumau

namespace central::menurows {
// The rows of Mau Mau for question `kind`; false when it has none.
bool maumau(int kind);
}  // namespace central::menurows
