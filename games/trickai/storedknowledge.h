#pragma once
// What the computer players of the trick games (Schafkopf, Doppelkopf) remember about every
// seat's hand for the length of one game: the game's block of gs holds it, so that it goes
// with a saved game. The computer players (games/trickai/) fill and read it.
#include <cstdint>

#include "core/typen.h"

namespace trickai {

// One seat's record. Suit classes 1..4 are the plain suits, 6 the trumps; 5 is never used.
struct TSeatKnowledge {
  typen::Arr<uint8_t, 1, 6> voids;    // 1: the seat holds no card of the class
  typen::Arr<float, 1, 6> estimates;  // 1.0 where the seat is void, else 0
  typen::THand possible;              // cards the seat may hold
  typen::THand open;                  // possible cards less the known ones
  typen::THand known;                 // cards known to be in the seat's hand
};

// The records of seats 1..4.
struct TStoredKnowledge {
  typen::Arr<TSeatKnowledge, 1, 4> seat;
};

// The fields of the records in a saved game, in order, for the byte adapters of
// core/gsblockio.h (IO is central::TBlockOut or central::TBlockIn).
template <class IO, class K>
void storedfields(IO& io, K& k) {
  for (int s = 1; s <= 4; ++s) {
    auto& seat = k.seat[s];
    for (int c = 1; c <= 6; ++c) io.u8(seat.voids[c]);
    for (int c = 1; c <= 6; ++c) io.f32(seat.estimates[c]);
    io.hand(seat.possible);
    io.hand(seat.open);
    io.hand(seat.known);
  }
}

}  // namespace trickai
