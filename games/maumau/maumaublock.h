#pragma once
// The Mau Mau block: the game's record in the game state's block region, reached through
// central::gameblock<TMaumauBlock>(gs). The Mau Mau rules fill it; a saved game keeps it in
// this order.
#include <array>
#include <cstdint>

namespace central {

struct TMaumauBlock {
  // The pile card whose effect the next turn must answer (rank 0: consumed).
  uint8_t pendingrank = 0;
  uint8_t pendingsuit = 0;
  int32_t wishsuit = 0;   // the suit wished with the wish card, 0 none (glu::suittofollow)
  int32_t direction = 1;  // 1 towards rising seat numbers, 2 towards falling ones
  // Stacked draw cards (the victim draws twice this) or seats still to be skipped.
  int32_t penalty = 0;
  // Positive: a penalty parked while a forgotten announcement is paid; negative: minus the
  // menu to show again after the seat announced its last card.
  int32_t heldpenalty = 0;
  int32_t penaltykind = 0;  // 31 draw, 32 skip
  // The rank codes of the cards with the roles 31..35 (-1 none); role 33 is always the 8.
  std::array<int32_t, 5> roles{1, 8, 2, 3, -1};
  // The options of the match.
  int32_t sets = 1;          // 32-card sets in the deck, 1 or 2
  int32_t dealerchoice = 1;  // 1 random, k: seat k-1
  int32_t handsize = 5;      // cards dealt a seat, 3..7
  uint8_t pluspoints = 1;    // scores count upward; clear: penalty points kept negative
  int32_t gamelimit = 99999;
  int32_t pointlimit = 0;
  uint8_t wildonwild = 0;    // a wish card may go on a wish card
  uint8_t drawsstack = 1;    // stacked draw cards add up
  uint8_t skipsstack = 0;    // stacked skip cards skip one seat each
  uint8_t sortbyrank = 0;
  uint8_t rebuild = 1;       // the pile becomes the stock when the stock runs out
  uint8_t announce = 1;      // the last card must be announced
  std::array<uint8_t, 7> saidmau{};  // seats 1..6 have announced their last card
  // The turn machine.
  int32_t turnstep = 0;
  int32_t passes = 0;       // seats that passed one after another
  int32_t turns = 0;
  int32_t phaseticks = 0;
  int32_t shuffles = 0;     // riffle passes still to show on the rebuilt stock
  // The self-play's table: the options change from game to game (not saved).
  uint8_t rotateoptions = 0;
};

}  // namespace central
