#pragma once
// The action-menu rows of Old Maid: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace oldmaid {

// What the rules tell the rows: the rank of the pair laid down, and that rank's name in the
// plural.
struct TOldmaidMenu {
  int pairrank = 0;
  std::string pairname;
};
// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const TOldmaidMenu& m);

}  // namespace oldmaid

namespace central::menurows {
// The rows of Old Maid for question `kind`; false when it has none.
bool oldmaid(int kind);
}  // namespace central::menurows
