#pragma once
// The Jass page of the option dialog.
#include <cstdint>

#include "core/optionpage.h"

namespace jass {

// The page's elements the rules read at a new match (0: not built).
struct TOptionElements {
  int32_t rounds = 0, target = 0;       // "Rundenzahl" and "Spielen bis"
  int32_t weis = 0, stoeck = 0;         // "Mit Weisen ", "Mit Stöcken "
  int32_t orderlabel = 0, order = 0;    // "Reihenfolge bei Spielausgang" and its selector
  int32_t obenabe = 0, undenufe = 0, slalom = 0;
};
TOptionElements& optionelements();

void optionpage(central::TOptionPage& page);

}  // namespace jass
