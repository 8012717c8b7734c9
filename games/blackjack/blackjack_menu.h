#pragma once
// The action-menu rows of Blackjack: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace blackjack {

struct MenuLinks {
  std::function<int32_t()> blackjackbet;
  std::function<bool()> blackjackcandouble;
};
MenuLinks& menulinks();

}  // namespace blackjack

namespace central::menurows {
// The rows of Blackjack for question `kind`; false when it has none.
bool blackjack(int kind);
}  // namespace central::menurows
