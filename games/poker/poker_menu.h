#pragma once
// The action-menu rows of Poker: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace poker {

// What the rules tell the rows: the result text of the finished hand, the current bet minus
// the seat's bet, the raise amount, whether the seat may raise and go all-in (a row it may
// not take is left out), and the action labels 1 fold, 2 call, 3 raise, 4 all in, 5 check.
struct TPokerMenu {
  std::string result;
  int32_t tocall = 0;
  int32_t raise = 0;
  bool mayraise = true;
  bool mayallin = true;
  std::array<std::string, 6> labels;
};
// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const TPokerMenu& m);

}  // namespace poker
