#pragma once
// The Doppelkopf block of the game state (gs.doppelkopf); the Doppelkopf rules fill it
// (games/doppelkopf/doppelkopf.h).
#include <cstdint>

#include "core/typen.h"

namespace doppelkopf {

using TSeats = typen::Arr<int32_t, 1, 4>;

// What one viewer knows (and guesses) of the parties of seats 1..4: 9 unknown, 10 Re,
// 11 Kontra.
struct TPartyView {
  TSeats known;
  TSeats assumed;                       // known facts plus the computer player's guesses
  TSeats counters;                      // the computer player's working fields
  typen::Arr<TSeats, 1, 4> belief;      // the computer player's belief scores
  int32_t solokind = 0;                 // solo kind when built; completion only while 0
  uint8_t marker = 0;                   // the computer player's
  typen::Arr<typen::Arr<uint8_t, 1, 6>, 1, 4> voids;  // seat, suit class (1..4, 6 trumps)
};

// Viewer 0 is the public view, viewers 1..4 the seats.
using TPartyTable = typen::Arr<TPartyView, 0, 4>;

// The options the card rules and the announcements read.
struct TRuleOptions {
  uint8_t seconddulle = 0;   // "2. Dulle (Herz Zehn) zählt höher"
  uint8_t withoutnines = 0;  // "Ohne Neunen spielen"
  typen::Arr<uint8_t, 1, 5> announce;  // Re/Kontra, Keine 90, Keine 60, Keine 30, Schwarz
  int32_t schweinerule = 1;  // 1 "Ohne Schweine", 2 before the game, 3 before the lead
};

}  // namespace doppelkopf

namespace central {

struct TDoppelkopfBlock {
  int32_t armutplayer = 0;  // the seat that plays Armut, 0 none
  int32_t armuttaker = -1;  // the seat that took the Armut, -1 none
  int32_t tricknumber = 0;  // number 1..4 of the card being played within the open trick

  int32_t solokind = 0;     // 0 normal game, 1..4 suit solos, 5 jacks, 6 queens,
                            // 7 Fleischlos, 8 queens and jacks
  int32_t soloist = 0;      // 0 none

  uint8_t schweine = 0;     // the Schweine are announced
  int32_t schweineseat = 0;

  typen::THand trumps;       // every card that is a trump now, each once
  typen::THand playable;     // the cards the seat to move may choose now
  typen::THand trick;        // the cards of this trick in play order, tagged with the seat
  typen::THand trickbyseat;  // entry s: the card seat s played to this trick, tagged s

  doppelkopf::TPartyTable parties;
  int32_t relevel = 0;       // 0 none, 1 Re, 2 Keine 90, 3 Keine 60, 4 Keine 30, 5 Schwarz
  int32_t kontralevel = 0;

  int32_t hochzeitplayer = 0;   // 0 none
  int32_t hochzeitpartner = 0;  // 0 none
  uint8_t hochzeitclarified = 0;
  int32_t partnercards = 0;     // the partner's hand count when the partner was found
  doppelkopf::TSeats queensplayed;  // queens of clubs played per seat
  int32_t queenstotal = 0;

  doppelkopf::TRuleOptions options;
};

}  // namespace central
