#pragma once
// The action-menu rows of Schnapsen: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace schnapsen {

// What the rules tell the rows: the seat may exchange the trump card, and may close the
// talon.
struct TSchnapsenMenu {
  bool exchange = false;
  bool close = false;
};
// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const TSchnapsenMenu& m);

}  // namespace schnapsen

namespace central::menurows {
// The rows of Schnapsen for question `kind`; false when it has none.
bool schnapsen(int kind);
}  // namespace central::menurows
