#pragma once
// The action-menu rows of Poker: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace poker {

struct MenuLinks {
  std::function<std::string()> pokerresult;       // the result text of the finished hand
  std::function<int32_t()> pokertocall;           // current bet minus the seat's bet
  std::function<int32_t()> pokerraise;            // the raise amount
  // The action labels: 1 fold, 2 call, 3 raise, 4 all in, 5 check.
  std::function<std::string(int which)> pokerlabel;
};
MenuLinks& menulinks();

}  // namespace poker

namespace central::menurows {
// The rows of Poker for question `kind`; false when it has none.
bool poker(int kind);
}  // namespace central::menurows
