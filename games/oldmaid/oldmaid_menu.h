#pragma once
// The action-menu rows of Old Maid: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace oldmaid {

struct MenuLinks {
  std::function<int()> oldmaidpairrank;           // the rank of the pair laid down
  std::function<std::string(int rank)> pairname;  // Old Maid: a rank in the plural ("")
};
MenuLinks& menulinks();

}  // namespace oldmaid

namespace central::menurows {
// The rows of Old Maid for question `kind`; false when it has none.
bool oldmaid(int kind);
}  // namespace central::menurows
