#pragma once
// The Skat block: the game's record in the game state's block region, reached through
// central::gameblock<TSkatBlock>(gs). The Skat rules fill it.
#include <cstdint>

#include "core/typen.h"

namespace central {

// The game record: who declares what, and how the game is played.
struct TSkatGame {
  int32_t spieler = 0;   // the declarer (Ramsch: the loser after scoring)
  int32_t spielart = 0;  // the game type scored and shown
  uint8_t hand = 0;      // a Hand game: the declarer did not take the skat
  uint8_t rum = 0;       // the declarer showed the skat to the table before taking it
  uint8_t ramsch = 0;
  uint8_t schieberamsch = 0;  // the Ramsch is a Schieberamsch
};

// The play record: what the trump test, the card order and the tricks read.
struct TSkatPlay {
  int32_t spieler = 0;   // the declarer
  // 1..4 suit game with that trump suit, 10 Null, 11 Grand, 12 Ramsch, else no trumps; the
  // card-set library reads it.
  int32_t spielart = 0;
  int32_t amzug = 0;     // the seat that won the last trick and leads the current one
  int32_t stichpos = 0;  // 2 before a trick is led, one less for each card played to it
};

// The dealing and bidding record.
struct TSkatBidding {
  int32_t geber = 0;  // the dealer
};

// The options of the rules.
struct TSkatOptions {
  uint8_t bubenschieben = 0;  // "Buben schieben erlaubt": jacks may be pushed in Schieberamsch
};

struct TSkatBlock {
  TSkatGame sk;
  TSkatPlay skspiel;
  TSkatBidding skreiz;
  TSkatOptions skopt;
  // The open trick by seat (1..3) and in playing order (its first card was led, each card
  // tagged with its seat), and the skat.
  typen::THand stich;
  typen::THand stichfolge;
  typen::THand skat;
  uint8_t declarerwon = 0;  // set by the scoring when the declarer won
  uint8_t money = 0;        // the money option: the totals carry a money row
  int32_t moneyrate = 0;    // 1..4: 1/10, 1/4, 1/2 or 1 cent per point
};

}  // namespace central
