#pragma once
// The Hearts block: the game's record in the game state's block region, reached through
// central::gameblock<THeartsBlock>(gs). The Hearts rules fill it.
#include <cstdint>

#include "core/typen.h"

namespace central {

struct THeartsBlock {
  int32_t richtung = 1;         // seat counting: "after" is seat + 1
  int32_t schieberichtung = 0;  // -1 pass left, 1 pass right, 2 pass across, 0 no passing
  typen::THand schiebekarten;   // the three cards chosen for passing by the seat asked
  typen::THand erlaubt;         // the cards the seat on turn may play, tagged with their slots
  typen::THand blatt;           // copy of the hand of the seat on turn
  typen::THand stich;           // the open trick in play order, tagged with the seats
  typen::THand stichbyseat;     // the same cards by seat
  typen::THand gespielt;        // the cards played in this deal
  int32_t tricknumber = 1;      // number 1..4 of the card being played within the open trick
  int32_t stichgewinner = 0;    // the winner of the last trick
  int32_t stiche = 0;           // tricks completed in this deal
  int32_t spielgrenze = 99999;  // the game limit in deals, 99999 none
  int32_t punktgrenze = 0;      // the points limit, 0 none
  uint8_t sonne = 0;            // shooting the sun is played
  uint8_t herzgebrochen = 0;    // a heart has been played in this deal
  int32_t sonnenschuetze = 0;   // the seat that took every trick (with the sun rule), 0 none
  int32_t mondschuetze = 0;     // the seat that took every penalty card, 0 none
  int32_t stage = 0;            // what the deal waits for (hearts::TStage)
  int32_t passed = 0;           // seats that chose their cards, then piles handed over
  int32_t question = 0;         // the open question (0 none) and whether its answer is due
  uint8_t answerdue = 0;
  uint8_t dealover = 0;         // the deal is over: the hands lie open
};

}  // namespace central
