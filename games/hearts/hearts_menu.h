#pragma once
// The action-menu rows of Hearts: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hearts {

struct MenuLinks {
  std::function<int()> heartsdirection;     // passing: 1 left, 2 right, 3 across
  std::function<int()> heartspile;          // the pile the seat passes to
  std::function<void()> heartspassdialog;
};
MenuLinks& menulinks();

}  // namespace hearts

namespace central::menurows {
// The rows of Hearts for question `kind`; false when it has none.
bool hearts(int kind);
}  // namespace central::menurows
