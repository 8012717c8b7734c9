#pragma once
// The action-menu rows of Doppelkopf: what the questions of its rules offer the seat on turn.
// What the rows need of the rules comes with the question: the game's menu answers.
#include <cstdint>
#include <functional>
#include <string>

namespace doppelkopf {

// What the Doppelkopf rules tell the menu about the seat on turn.
struct TDokMenu {
  uint8_t canannounce = 0;   // may make its next announcement
  std::string announcement;  // the name of that announcement
  uint8_t canschweine = 0;   // may announce "Schweine"
  uint8_t canarmut = 0;      // may declare Armut
  uint8_t canschmeissen = 0; // may throw in
  uint8_t plainrules = 0;    // none of the five special rule flags is on
  // The solos of question 88, each with its rule flag, and their names.
  uint8_t solo8 = 0, solo6 = 0, solo5 = 0, suitsolos = 0, fleischlos = 0;
  std::string name8, name6, name5;  // name8 in its short form
  uint8_t wedding = 0;       // the wedding rule is on
  uint8_t soloduty = 0;      // the block's solo-duty flag
  uint8_t firstsolo = 0;     // the seat's first solo flag
  uint8_t secondflag = 0;    // the block's second solo flag
  int32_t passingrule = 0;   // the passing rule value (2: a seat may pass)
  uint8_t passing = 0;       // the block's passing flag
  int32_t namedseat = 0;     // the seat the block names, which may not pass
};

// The rows of question `kind` with what the rules tell about the seat on turn; false when
// it has none.
bool menurow(int kind, const TDokMenu& d);

}  // namespace doppelkopf

namespace central::menurows {
// The rows of Doppelkopf for question `kind`; false when it has none.
bool doppelkopf(int kind);
}  // namespace central::menurows
