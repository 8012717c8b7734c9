#pragma once
// The Blackjack block: the game's record in the game state's block region, reached through
// central::gameblock<TBlackjackBlock>(gs). The Blackjack rules fill it; saved games carry it.
#include <cstdint>

#include "core/typen.h"

namespace central {

// One seat's record of the running game and match.
struct TBlackjackSeat {
  uint8_t status = 0;       // 0 out of the match, 1 plays in this game, 2 finished this game
  int32_t bet = 0;          // chip units
  int32_t snapshot = 0;     // the seat's chips at the end of the last game
  uint8_t doubled = 0;
  int32_t outcome = 0;      // 1 won, 0 push, -1 lost
  int32_t netwin = 0;       // what the seat won (or lost) this game
  int32_t finalplace = 0;   // the place the seat went out on
  int32_t outgame = 0;      // the game number it went out in
  int32_t chips = 0;        // the chips in front of the seat
  int32_t betarea = 0;      // the chips in its bet area
};

// What the computer players counted since the shoe was filled, and each seat's betting style
// (0 strictly, 1 increasingly, 2 randomly) and the bets of 0 it may still make.
struct TBlackjackCount {
  int32_t shoesize = 0;
  int32_t seen = 0;                 // cards seen face up
  typen::Arr<typen::TCard, 1, 200> cards;
  int32_t count = 0;                // the running Hi-Lo count
  typen::Arr<uint8_t, 1, 6> style;
  typen::Arr<int32_t, 1, 6> allowance;
};

struct TBlackjackBlock {
  int32_t packs = 0;                // packs in the shoe, 1..3
  uint8_t siebzehnundvier = 0;      // the game runs as 17 und 4 (32-card packs)
  int32_t dealer = 0;               // the dealer's seat
  int32_t minbet = 0;               // the minimum bet

  // --- the match's options (read at a new match) ---
  int32_t seats = 5;                // 2..6
  int32_t gamelimit = 99999;
  int32_t startchips = 200;
  int32_t maxbet = 20;
  int32_t shown = 3;                // second cards face up: 1 all, 2 the players', 3 none
  uint8_t soft17 = 0;               // the dealer draws on a soft 17
  uint8_t doubling = 1;             // doubling allowed (Blackjack only)
  uint8_t twoaces = 1;              // two aces pay double (17 und 4 only)
  uint8_t reshuffle = 0;            // a fresh shoe every game

  // --- the running game ---
  int32_t stage = 4;                // 8 next seat, 4 decide, 3 wait for a move, 6 settle, 0 card after a double
  int32_t placing = 0;              // the bet in placement
  int32_t lastbet = 0;
  int32_t dealerpoints = 0;
  int32_t cardsused = 0;            // cards returned under the shoe since it was filled
  uint8_t shoekept = 0;
  uint8_t fresh = 0;                // the shoe was filled for this game
  int32_t shoesize = 0;
  int32_t question = 0;             // the open question (106, 107), 0 none
  uint8_t answerdue = 0;
  int32_t pendingseat = 0;          // a result to be spoken at the next step
  int32_t pendingtext = 0;          // its outcome + 2 (1 lost, 2 push, 3 won), 0 none
  int32_t bank = 0;                 // what the bank paid out less what it took in this match
  // The chips' low check at the last step: some pile needs an exchange with the bank. Asked
  // anew at every step, so a saved game does not keep it.
  uint8_t exchangedue = 0;
  typen::Arr<TBlackjackSeat, 1, 6> seat;
  typen::Arr<typen::Arr<uint8_t, 1, 20>, 1, 6> faceup;   // turned up by a reveal
  TBlackjackCount ki;
};

}  // namespace central
