#pragma once
// The Jass block: the game's record in the game state's block region, reached through
// central::gameblock<TJassBlock>(gs). The Jass rules fill it.
#include <cstdint>

#include "core/typen.h"

namespace central {

struct TJassBlock {
  int32_t tricknumber = 0;  // number 1..4 of the card being played within the open trick
  int32_t targetpoints = 0; // the points that win the match (0: none)

  // The options: the round limit (99999 none), the first dealer (0 random), the rule flags
  // and the order in which a trick's points are credited (1 Stöck-Weis-Stich, 2
  // Stöck-Stich-Weis, 3 Stich-Stöck-Weis).
  int32_t roundlimit = 99999;
  int32_t firstdealer = 0;
  uint8_t withweis = 1;
  uint8_t withstoeck = 1;
  uint8_t obenabe = 1;
  uint8_t undenufe = 1;
  uint8_t slalom = 1;
  int32_t scoringorder = 1;

  // The round: the mode (1..4 a trump suit, 15 Obenabe, 16 Undenufe, 18 Slalom Obenabe, 19
  // Slalom Undenufe, -1 none yet), the seat asked first and leading the first trick, the
  // tricks completed, the last trick's winner and the winner of the ninth trick.
  int32_t mode = -1;
  int32_t firstplayer = 0;
  int32_t completed = 0;
  int32_t trickwinner = 0;
  int32_t lasttrickwinner = 0;
  int32_t stage = 0;    // what the round waits for next (jass::TStage)
  int32_t counter = 0;  // pushes made while the mode is chosen
  int32_t question = 0; // the open question (0 none) and whether its answer is due
  uint8_t answerdue = 0;

  typen::THand legal;        // the cards the seat on turn may play, tagged with their places
  typen::THand activehand;   // the hand of the seat on turn as its turn began
  typen::THand trick;        // the open trick in play order, tagged with the seats
  typen::THand trickbyseat;  // the same cards by seat
  typen::THand played;       // the cards played in this round
  typen::Arr<typen::THand, 1, 4> dealt;      // the hands as dealt (Weis are found in them)
  typen::Arr<typen::THand, 1, 4> weiscards;  // the cards of each seat's declared or shown Weis

  // Per seat 1..4 (index 0 unused).
  int32_t weiscredited[5] = {};
  int32_t trickpoints[5] = {};
  int32_t stoeckcredited[5] = {};
  int32_t weispending[5] = {};
  int32_t stoeckpending[5] = {};
  int32_t lastbonus[5] = {};
  int32_t declared[5] = {};
  int32_t tiebreak[5] = {};
  int32_t announced[5] = {};  // the place 1.. in which the seat declared, 0 none
  int32_t stoeckstate[5][5] = {};  // [seat][suit]: 0 nothing, 1 one of king and queen played, 2 scored

  // The contest of the Weis: the highest declared value, how many seats declared it, the
  // winner (0 until known), the resolution's state (tie-break levels 0.., then 10, 20, 30,
  // 98, 99 while Weis are shown; -1 not running) and its counter of seats heard.
  int32_t highestweis = 0;
  int32_t tiedcount = 0;
  int32_t weiswinner = 0;
  int32_t weisstate = -1;
  int32_t weiscounter = 0;
  int32_t announcements = 0;

  // The Weis menu of the seat asked: values 200..20.
  int32_t weismenucount = 0;
  int32_t weismenu[8] = {};

  // The point sources of the last trick per team 1..2 (1 "Stöck", 2 "Weis", 3 "Stich").
  int32_t sourcecount[3] = {};
  int32_t sources[3][3] = {};
};

}  // namespace central
