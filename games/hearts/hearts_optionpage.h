#pragma once
// The Hearts page of the option dialog: the match length by deals or by points, and the
// rule of shooting the sun.
#include <cstdint>

#include "core/optionpage.h"

namespace hearts {

// The page's elements the rules read at a new match (0: not built).
struct TOptionElements {
  int32_t gamesbox = 0, games = 0;    // "Rundenzahl" and its list
  int32_t pointsbox = 0, points = 0;  // "Bis Punktzahl" and its list
  int32_t sun = 0;                    // "Mit Sonderregel "Die Sonne abschießen""
};
TOptionElements& optionelements();

// The deal lists' entries, "Keine Grenze" last in each.
const char* const* dealitems(int& count);
const char* const* pointitems(int& count);

void optionpage(central::TOptionPage& page);

}  // namespace hearts
