#pragma once
// The action-menu rows of Skat: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes through the game's menu links.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace skat {

struct MenuLinks {
  std::function<int32_t()> skatnextbid;  // the bid table's entry at the bid index
  std::function<int32_t()> skatbid;      // the current bid
};
MenuLinks& menulinks();

}  // namespace skat

namespace central::menurows {
// The rows of Skat for question `kind`; false when it has none.
bool skat(int kind);
}  // namespace central::menurows
