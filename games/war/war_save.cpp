// The War block in saved games: every field with its range, so that a damaged image is
// refused before anything of it is taken.
#include "core/central.h"
#include "core/gsblockio.h"
#include "core/gsimage.h"
#include "games/war/war.h"

namespace war {

namespace {

template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.gamelimit, 1, 99999);
  io.i32(b.pointlimit, 0, 99999);
  io.u8(b.jokers);
  io.i32(b.warstowin, 0, 9);
  io.i32(b.stage, stPlay, stNext);
  io.i32(b.wars[1], 0, 54);
  io.i32(b.wars[2], 0, 54);
  io.i32(b.winner, 0, 2);
  io.i32(b.cardswon, 0, 54);
  io.i32(b.battles, 0, 100000000);
  io.i32(b.lastcomment, -2, 100000000);
  io.i32(b.startseat, 1, 2);
  io.i32(b.warseat, 0, 2);
  io.i32(b.question, 0, qPlay);
  io.u8(b.answerdue);
  io.flags(b.shuffledue[1], b.shuffledue[2]);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TWarBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  return central::readblockfields(r, central::gameblock<central::TWarBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

}  // namespace war
