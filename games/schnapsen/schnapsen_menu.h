#pragma once
// The action-menu rows of Schnapsen: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace schnapsen {

struct MenuLinks {
  std::function<bool()> schnapsenexchange;  // the seat may exchange the trump card
  std::function<bool()> schnapsenclose;     // the seat may close the talon
};
MenuLinks& menulinks();

}  // namespace schnapsen

namespace central::menurows {
// The rows of Schnapsen for question `kind`; false when it has none.
bool schnapsen(int kind);
}  // namespace central::menurows
