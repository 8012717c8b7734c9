#pragma once
// The action-menu rows of Go Fish: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gofish {

// What the rules tell the rows: the other seats in order of play, the game's flag against
// a card selection, and whether the seat holds one card of the asked rank.
struct TGofishMenu {
  std::vector<int> order;
  bool noselect = false;
  bool onecard = false;
};
// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const TGofishMenu& m);

}  // namespace gofish

namespace central::menurows {
// The rows of Go Fish for question `kind`; false when it has none.
bool gofish(int kind);
}  // namespace central::menurows
