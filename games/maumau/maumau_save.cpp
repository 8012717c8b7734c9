// The byte image of the Mau Mau block in a saved game: one list of the fields, walked by the
// writer and by the reader, which checks every value's range and changes nothing when one is
// out of it.
#include "games/maumau/maumau_save.h"

#include "core/gsblockio.h"
#include "games/maumau/maumaublock.h"

namespace maumau {

namespace {

constexpr int32_t big = 2147483647;

template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.u8(b.pendingrank, 13);
  io.u8(b.pendingsuit, 4);
  io.i32(b.wishsuit, 0, 4);
  io.i32(b.direction, 1, 2);
  io.i32(b.penalty, 0, 200);
  io.i32(b.heldpenalty, -56, 200);
  io.i32(b.penaltykind, 0, 32);
  for (auto& role : b.roles) io.i32(role, -1, 13);
  io.i32(b.sets, 1, 2);
  io.i32(b.dealerchoice, 1, 7);
  io.i32(b.handsize, 3, 7);
  io.u8(b.pluspoints);
  io.i32(b.gamelimit, 0, 99999);
  io.i32(b.pointlimit, 0, 99999);
  io.flags(b.wildonwild, b.drawsstack, b.skipsstack, b.sortbyrank, b.rebuild, b.announce);
  for (auto& said : b.saidmau) io.u8(said);
  io.i32(b.turnstep, 0, 5);
  io.i32(b.passes, 0, 6);
  io.i32(b.turns, 0, big);
  io.i32(b.phaseticks, 0, big);
  io.i32(b.shuffles, 0, 2);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TMaumauBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  return central::readblockfields(r, central::gameblock<central::TMaumauBlock>(g),
                                  [](auto& io, auto& b) { fields(io, b); });
}

}  // namespace maumau
