#pragma once
// The action-menu rows of Schafkopf: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <string>

namespace schafkopf {

// What the Schafkopf rules tell the menu about the auction and the seat on turn. The rule
// options and the best bid the menu reads from the Schafkopf block itself.
struct TShkMenu {
  int32_t bidders = 0;      // 0 nobody has bid, 1 one "Ich spiele", 2 and more a game announced
  int32_t firstbidder = 0;  // the seat that said "Ich spiele"
  int32_t declarer = 0;     // the seat of the best bid
  std::string bestbid;      // the name of the best bid
  uint8_t raiseround = 0;   // exactly one game choice is settled: "Passen" first, no Sauspiel
  int32_t nosauspiel = 0;   // 7: Sauspiel can no longer be chosen
  uint8_t forehand = 0;     // seat 1 is forehand in this game
  uint8_t chosenkind = 0;   // the contract kind the seat on turn chose (8 Sauspiel)
  uint8_t hassie = 0;       // the seat on turn holds all four Ober and all four Unter
};

// The rows of question `kind`, asking `auction` about the auction and the seat on turn
// when a question needs it; false when it has none.
bool menurow(int kind, const std::function<TShkMenu()>& auction);

}  // namespace schafkopf

namespace central::menurows {
// The rows of Schafkopf for question `kind`; false when it has none.
bool schafkopf(int kind);
}  // namespace central::menurows
