#pragma once
// The War block: the game's record in the game state's block region, reached through
// central::gameblock<TWarBlock>(gs). The War rules fill it; saved games carry it.
#include <cstdint>

#include "core/typen.h"

namespace central {

struct TWarBlock {
  // --- the match's options (read at a new match) ---
  int32_t gamelimit = 99999;   // 99999: none
  int32_t pointlimit = 0;      // wars that end the match, 0: none
  uint8_t jokers = 0;          // two jokers join the 52 cards
  int32_t warstowin = 3;       // wars that win a game: 0 (off), 3, 6 or 9

  // --- the running game ---
  int32_t stage = 4;           // what the play step does next (war::stAsk; the list in games/war/war.h)
  typen::Arr<int32_t, 1, 2> wars;
  int32_t winner = 0;          // of the battle
  int32_t cardswon = 0;        // in the last battle
  int32_t battles = 0;
  int32_t lastcomment = 0;     // the battle of the last war comment
  int32_t startseat = 1;
  int32_t warseat = 0;         // the seat on turn while seat 1 looks at a war
  int32_t question = 0;        // the open question (124, 37), 0 none
  uint8_t answerdue = 0;
  typen::Arr<uint8_t, 1, 2> shuffledue;   // the draw pile was refilled and waits to be shuffled
};

}  // namespace central
