#pragma once
// The action-menu rows of Canasta: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace canasta {

// What the Canasta rules tell the menu: for the meld question 82, and for the draw question
// 81 whether the discard pile may be taken.
struct TCanastaMenu {
  uint8_t hascanasta = 0;    // the seat's side has a canasta
  int32_t redthrees = 0;     // red threes waiting to be laid down
  uint8_t sideflag1 = 0;     // the side has made its first meld
  uint8_t sideflag2 = 0;     // the side's second flag (closes the first meld's turn)
  int32_t meldpoints = 0;    // the points laid out in this turn
  int32_t minimum = 0;       // the first meld's minimum
  uint8_t firstmelddue = 0;  // a first-meld minimum applies
  int32_t roundvalue = 0;    // the Canasta round value (13: the turn may not end)
  uint8_t takepile = 0;      // the discard pile may be taken now
  uint8_t stockempty = 0;    // the stock is used up: the pile is the only draw
  uint8_t forced = 0;        // the top card of the taken pile is still to be melded
};

// The rows of question `kind` with the rules' answers; false when it has none.
bool menurow(int kind, const TCanastaMenu& c);

}  // namespace canasta

namespace central::menurows {
// The rows of Canasta for question `kind`; false when it has none.
bool canasta(int kind);
}  // namespace central::menurows
