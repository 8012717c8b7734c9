#pragma once
// The Canasta page of the option dialog, its rows kept consistent, and the options read from
// it at a new match.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/optionpage.h"

namespace canasta {

// The page's elements (0: not made).
struct TOptionElements {
  int32_t dialog = 0;
  int32_t dealer = 0, nextdealer = 0, packs = 0;
  int32_t gamesbox = 0, games = 0, pointsbox = 0, points = 0;
  int32_t startcards = 0, draws = 0;
  int32_t team = 0, wild = 0, frozen = 0, negative = 0, redpositive = 0;
  // Joker, going out, going out concealed, red three, four red threes, mixed, natural and
  // wild canasta.
  std::array<int32_t, 8> valuelabels{}, values{};
};

TOptionElements& optionelements();
// The texts the scoring fields start with.
const std::vector<std::string>& scoringpresets();
void optionpage(central::TOptionPage& page);
void optionlayout(central::TOptionLayout& layout);

}  // namespace canasta
