#pragma once
// The action-menu rows of Go Fish: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gofish {

struct MenuLinks {
  std::function<std::vector<int>()> gofishorder;  // the other seats in order of play
  std::function<bool()> gofishnoselect;           // the Go Fish flag: no card selection
  std::function<bool()> gofishonecard;            // holds one card of the asked rank
};
MenuLinks& menulinks();

}  // namespace gofish

namespace central::menurows {
// The rows of Go Fish for question `kind`; false when it has none.
bool gofish(int kind);
}  // namespace central::menurows
