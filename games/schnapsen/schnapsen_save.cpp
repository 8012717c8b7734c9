// The byte image of the Schnapsen block in a saved game: one list of the fields, walked by the
// writer and by the reader; the reader checks every value's range and takes nothing when one
// is out of it.
#include "games/schnapsen/schnapsen_save.h"

#include "core/gameblock.h"
#include "core/gsblockio.h"
#include "games/schnapsen/schnapsenblock.h"

namespace schnapsen {

namespace {

constexpr int32_t maxbummerl = 1000000;

template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.options.bummerltarget, 1, 200);
  io.i32(b.options.pointsperbummerl, 1, 99);
  io.u8(b.options.closing);
  io.u8(b.options.exchange);
  for (int s = 0; s < 2; ++s) io.i32(b.bummerl[s], 0, maxbummerl);
  for (int s = 0; s < 2; ++s) io.i32(b.points[s], 0, 200);
  for (int s = 0; s < 2; ++s) io.i32(b.pointsatclose[s], 0, 200);
  io.i32(b.closer, 0, 2);
  for (int s = 0; s < 2; ++s) io.i32(b.marriagepoints[s], 0, 160);
  io.i32(b.seatorder, 1, 2);
  io.i32(b.spare, -maxbummerl, maxbummerl);
  io.u8(b.sechsundsechzig);
  io.i32(b.trump, 0, 4);
  io.u8(b.strict);
  io.u8(b.closed);
  io.u8(b.busy);
  io.i32(b.partner, -1, 6);
  io.i32(b.lasttrickwinner, 0, 2);
  for (int s = 0; s < 2; ++s) io.i32(b.shown[s], 0, 6);
  io.i32(b.searchseat, -1, 200);
  io.i32(b.searchcard, -1, 24);
  io.i32(b.counter, 0, 99);
  io.i32(b.cardstep, 0, 3);
  io.i32(b.question, 0, 200);
  io.u8(b.answerdue);
  io.i32(b.startpoints, 0, 99);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TSchnapsenBlock>(g),
                            [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  return central::readblockfields(r, central::gameblock<central::TSchnapsenBlock>(g),
                                  [](auto& io, auto& b) { fields(io, b); });
}

}  // namespace schnapsen
