#pragma once
// The Skat options and their dialogs.
#include <cstdint>
#include <string>

#include "games/skat/skatblock.h"

namespace skat {

// The options record from the option dialog and its sub-dialogs (not in a network game; only
// the strengths: nothing, the Skat seats keep theirs).
void readoptions(bool onlystrengths);
// The dialogs from the options record.
void writeoptions();
// An element of the option dialog changed: element 37 restores the standard rules, the three
// "Optionen" buttons open their sub-dialogs; then the options are read again, the standard
// rules' mark set, and what may not change while a game runs locked.
void optionschanged(int element, int flag);
// The standard rules: no Rum, Spitze, Grand 20, Kontra or Bock, the standard scoring.
void defaultoptions();

// The typed match length: empty 0, negative 0, above 200 200; a text that is no number keeps
// the previous length.
int32_t matchlength(const std::string& text, int32_t previous);
// The options are the standard rules.
bool standardrules(const central::TSkatOptions& o);

}  // namespace skat
