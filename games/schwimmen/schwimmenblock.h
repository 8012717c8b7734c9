#pragma once
// The Schwimmen block: the game's record in the game state's block region, reached through
// central::gameblock<TSchwimmenBlock>(gs). The rules and the computer player fill it; it
// travels in saved games (schwimmen_save.cpp).
#include <array>
#include <cstdint>

#include "core/typen.h"

namespace central {

// The options of a match, read from the option dialog when the match starts.
struct TSchwimmenOptions {
  int32_t players = 4;       // 2..6
  int32_t firstdealer = 1;   // 1 at random, 2..7 seat 1..6
  uint8_t threeofakind = 1;  // three cards of one rank count 30,5 (three aces 31)
  uint8_t swapall = 1;       // a seat may swap its three cards for the middle
  uint8_t positive = 0;      // the best hands win a point instead of the worst losing one
  int32_t gamelimit = 99999; // games of a match (99999: none)
  int32_t pointlimit = 0;    // points that end a match (0: none)
};

// What the computer player of one seat decided last and what it knows of that seat.
struct TSchwimmenDecision {
  int32_t give = -1;         // hand place of the card to give: -1 pass, 0 swap all, 1..3
  int32_t take = 0;          // middle place of the card to take, 1..3
  typen::TCard given;
  typen::TCard taken;
  int32_t kind = 0;          // 0 pass or knock, 1 swap one card, 2 swap all
  int32_t key = 0;           // the move's identity, for the repeat guard
  int32_t score = 0;         // the move's value as the player weighs it
  int32_t suit = 0;          // a suit the seat collects (two or more cards), 0 none
  int32_t pair = 0;          // a rank the seat holds twice or more, 0 none
  std::array<int32_t, 3> keys{};  // the keys of the decisions before, newest first
};

struct TSchwimmenBlock {
  int32_t rowplace = 0;  // the row slot the last card laid into the row took (glu::amove type 2)
  TSchwimmenOptions options;
  int32_t knockcount = 0;  // turns played since the knock
  int32_t passcount = 0;   // passes in a row
  int32_t turns = 0;       // turns begun in this deal
  uint8_t knocked = 0;
  uint8_t newcards = 0;    // the dealer took the talon's cards
  int32_t question = 0;    // the open question (menu) and whether its answer is due
  uint8_t answerdue = 0;
  std::array<TSchwimmenDecision, 7> decisions{};  // seats 1..6
};

}  // namespace central
