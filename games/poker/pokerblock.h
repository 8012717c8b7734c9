#pragma once
// The Poker block: the game's record in the game state's block region, reached through
// central::gameblock<TPokerBlock>(gs). The Poker rules fill it.
#include <array>
#include <cstdint>
#include <string>

#include "core/typen.h"

namespace central {

// The computer player's win chances of a seat as last counted (the two chances of its
// situation before the noise), kept while what they were counted from stays: the hole cards
// and the board, the opponents in the hand and at the table, and the round whose rank
// weights entered (0: none). They follow from these alone, so a later decision of the
// street reads them instead of counting again.
struct TChanceMemo {
  bool valid = false;
  uint8_t hole = 0, board = 0;
  std::array<uint16_t, 7> cards{};  // rank | suit << 8, hole cards first
  int32_t k = 0, T = 0, round = 0;
  float a = 0, b = 0;
};

// One seat of a Poker hand.
struct TPokerSeat {
  uint8_t status = 0;     // 0 out of the game, 1 in the hand, 2 folded (still in the game)
  uint8_t labelcode = 0;  // what the seat's label shows (poker::lc... codes)
  int32_t stake = 0;      // chips put into the pot during this hand
  int32_t lastraise = 0;  // the amount of the seat's last bet or raise
  uint8_t smallblind = 0, bigblind = 0;  // posted the blind this hand
  std::string speech;     // the phrase last said ("leer": none)
  std::string label;      // the label shown at the seat
  std::string prevlabel;  // the label of the step before
  int32_t speechage = 0;
  int32_t means = 0;      // chips plus stake, set when the seat's turn begins
  uint8_t mayraise = 0, maycall = 0, mayallin = 0;  // set when the seat's turn begins
  int32_t raises = 0;     // raises by this seat in this hand
  uint8_t allin = 0;
  uint8_t winner = 0;     // set by the showdown
  int32_t potpass = 0;    // 1 won from the main pot, 2 and more from a side pot
  int32_t winnings = 0;   // chips won in this hand
  int32_t finalplace = 0; // the place when eliminated, 0 while playing
  std::array<uint8_t, 7> used{};  // which of the seat's seven cards form its best hand
  float expected = 0;     // written by the situation builder
  float winchance = 0;    // blended win chance 0..255
  int32_t eliminated = 0; // the game counter when the seat was eliminated
  std::array<TChanceMemo, 2> chances{};  // the computer player's: without and with the rank weights
};

struct TPokerBlock {
  uint8_t splitlimit = 0;  // split-limit (fixed-limit) betting
  uint8_t potlimit = 0;    // pot-limit betting (when splitlimit is clear)
  int32_t bigblind = 0;
  // The options of a match, Standard No Limit until the option dialog sets them.
  int32_t bigblindstart = 2;
  int32_t blindinterval = 10;  // games between two raises of the blinds (0: never)
  int32_t startchips = 200;    // the chips every seat gets at the start of a match

  // --- the match ---
  // The currency mode of the match (1 Euromünzen in cents, 2 Chips (Euro), 3 Chips (Dollar))
  // and its abbreviation option of the hand names (2 abbreviate, 3 not): the run's options as
  // the match took them, given back to the run when the match is loaded. 0: not known (a
  // game saved before the block held them keeps the run's options).
  int32_t currency = 0;
  int32_t seats = 6;          // the seats of a match (the options' player count)
  int32_t speed = 1;          // 1, 2 or 3: the animations' pace
  int32_t abbreviation = 0;
  uint8_t germanterms = 1;    // 1 German, 0 English poker terms
  int32_t startseat = 1;      // always 1: the first dealer is drawn
  uint8_t voiceonce = 0;      // a remark on a raise was made in this hand
  uint8_t testplay = 0;       // the match plays on when seat 1 is broke, to one seat
  int32_t aggression = 100;   // the local player's aggression measure
  std::array<int32_t, 31> aggressionhistory{};  // one sample a hand, newest first
  int32_t lastout = 0;        // the seat eliminated last
  uint8_t match = 0;          // the self-play's match number (limit kind and seats in turn)
  int32_t refused = 0;        // moves the open question refused in this match
  std::string aitrace;        // the computer player's decision trace (the information overlay)

  // --- the hand ---
  uint8_t stage = 0;         // phase 4: 8 street machine, 4 next actor, 3 the move, 6 finished
  int32_t streetstep = 0;    // 1 once a street's betting is set up, +1 a move
  int32_t calls = 0, handcalls = 0;  // calls of the step: in all, and since the hand's betting began
  uint8_t street = 0;        // 1 pre-flop betting, 2 flop, 3 its betting, ... 7 river betting
  uint8_t bettingopen = 0;   // 1 during a betting round, 0 while cards are dealt, 2 after start chips
  uint8_t betexists = 0;     // a bet stands in the current round
  int32_t smallseat = 0, bigseat = 0, dealerseat = 0, firstseat = 0;
  int32_t pot = 0;
  int32_t tomatch = 0;       // the highest stake of the hand
  int32_t smallbet = 0, bigbet = 0;  // of the match: the big blind, the big bet doubled in fixed limit
  int32_t fixedbet = 0;      // of the street
  int32_t raisecap = 0;      // of the street
  int32_t minraise = 0;
  int32_t raiseoffer = 0;    // the raise amount the action menu offers
  int32_t raiseshand = 0, raisesround = 0;
  uint8_t someallin = 0;
  int32_t prevactor = 0;
  uint8_t commented = 0;     // a computer seat commented the showdown
  uint8_t learned = 0;       // the case base was taught from this hand
  int32_t question = 0;      // the open question (98) and whether its answer is due
  uint8_t answerdue = 0;
  typen::Arr<TPokerSeat, 1, 6> seat;
  std::string potline, stakeline;  // the poker panel's two lines
  std::string trace, lowtrace;     // the hand log and the low check's last 100 characters
};

}  // namespace central
