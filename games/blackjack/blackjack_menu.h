#pragma once
// The action-menu rows of Blackjack: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace blackjack {

// What the rules tell the rows: the seat's bet and whether it may double.
struct TBlackjackMenu {
  int32_t bet = 0;
  bool candouble = false;
};
// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const TBlackjackMenu& m);

}  // namespace blackjack

namespace central::menurows {
// The rows of Blackjack for question `kind`; false when it has none.
bool blackjack(int kind);
}  // namespace central::menurows
