// The Old Maid block in saved games: every field with its range, so that a damaged image is
// refused before anything of it is taken.
#include "core/central.h"
#include "core/gsblockio.h"
#include "core/gsimage.h"
#include "games/oldmaid/oldmaid.h"

namespace oldmaid {

namespace {

template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.direction, 1, 2);
  io.i32(b.gamelimit, 1, 99999);
  io.i32(b.pointlimit, 0, 99999);
  io.u8(b.colourpairs);
  io.i32(b.oldmaidcard, 1, 2);
  io.u8(b.seatchoice);
  io.i32(b.seats, 2, 6);
  io.hand(b.pair);
  io.i32(b.pairrank, 0, typen::rJoker);
  io.i32(b.decksize, 0, 53);
  io.flags(b.firstdiscard, b.drawagain);
  io.i32(b.turnstep, 1, 8);
  io.i32(b.nopair, 0, 6);
  io.i32(b.question, 0, qPair);
  io.u8(b.answerdue);
  io.i32(b.drawsource, 0, 6);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TOldmaidBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  return central::readblockfields(r, central::gameblock<central::TOldmaidBlock>(g),
                                  [](auto& io, auto& b) { fields(io, b); });
}

void registerblock() { central::registergsblock(central::gidoldmaid, {writeblock, readblock}); }

}  // namespace oldmaid
