#pragma once
// The action-menu rows of Skat: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace skat {

// What the rules tell the rows: the bid table's entry at the bid index, the current bid, and
// whether the bid index lies past the table's highest value (the bid question then offers
// the pass alone).
struct TSkatMenu {
  int32_t nextbid = 0;
  int32_t bid = 0;
  bool pastend = false;
};
// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const TSkatMenu& m);

}  // namespace skat

namespace central::menurows {
// The rows of Skat for question `kind`; false when it has none.
bool skat(int kind);
}  // namespace central::menurows
