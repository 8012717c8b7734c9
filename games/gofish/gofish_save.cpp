// The byte images of Go Fish in a saved game: the block's fields listed once, walked by the
// writer and by the reader, which checks every seat, rank and count; and the computer
// players' memory file beside the save.
#include "core/gamestate.h"
#include "core/gsblockio.h"
#include "games/gofish/gofish.h"
#include "games/gofish/gofishki.h"
#include "platform/sys/binio.h"

namespace gofish {

namespace {

template <class IO, class B>
void fields(IO& io, B& b) {
  io.i32(b.direction, 1, 2);
  io.i32(b.gamelimit, 1, 99999);
  io.i32(b.pointlimit, 0, 99999);
  io.i32(b.cardsperseat, 5, 9);
  io.u8(b.pairs);
  io.i32(b.booksize, 2, 4);
  io.u8(b.endsonempty);
  io.i32(b.refill, 0, 9);
  io.hand(b.selcopy);
  io.i32(b.askedseat, 0, 6);
  io.i32(b.askedrank, 0, typen::rJoker);
  io.i32(b.askingseat, 0, 6);
  io.i32(b.bookrank, 0, typen::rJoker);
  io.hand(b.bookrec);
  io.i32(b.turnstep, 0, tsAsk);
  io.i32(b.drawresult, 0, 2);
  io.i32(b.question, 0, qDrawOnly);
  io.u8(b.answerdue);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TGofishBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  return central::readblockfields(r, central::gameblock<central::TGofishBlock>(g),
                                  [](auto& io, auto& b) { fields(io, b); });
}

}  // namespace gofish

namespace gofishki {

std::string memorybytes(const TMemory& m) {
  std::string out(memoryfilesize, '\0');
  for (int s = 1; s <= 7; ++s)
    for (int r = 1; r <= 13; ++r) {
      const uint32_t v = uint32_t(m.at(s, r));
      const size_t at = size_t(((s - 1) * 13 + (r - 1)) * 4);
      for (int k = 0; k < 4; ++k) out[at + size_t(k)] = char((v >> (8 * k)) & 0xff);
    }
  return out;
}

bool parsememory(const std::string& bytes, TMemory& out) {
  if (bytes.size() != memoryfilesize) return false;
  TMemory m;
  for (int s = 1; s <= 7; ++s)
    for (int r = 1; r <= 13; ++r) {
      const size_t at = size_t(((s - 1) * 13 + (r - 1)) * 4);
      uint32_t v = 0;
      for (int k = 0; k < 4; ++k) v |= uint32_t(uint8_t(bytes[at + size_t(k)])) << (8 * k);
      m.at(s, r) = int32_t(v);
    }
  out = m;
  return true;
}

}  // namespace gofishki
