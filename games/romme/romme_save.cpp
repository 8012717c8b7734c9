// The byte image of the Rommé block in a saved game: one list of the fields, walked by the
// writer and by the reader, which checks every value's range and changes nothing when one is
// out of it. The order weights are rebuilt from the options after loading.
#include "games/romme/romme_save.h"

#include <type_traits>

#include "core/gsblockio.h"
#include "games/romme/rommeblock.h"

namespace romme {

namespace {

constexpr int32_t big = 2147483647;

// A 64-bit set of card bits as two 32-bit halves, the low one first; the high half holds
// only the bits of the 56 faces.
template <class IO, class V>
void bits64(IO& io, V& v) {
  int32_t lo = int32_t(uint32_t(v & 0xffffffffu)), hi = int32_t(uint32_t(v >> 32));
  io.i32(lo, -big - 1, big);
  io.i32(hi, 0, 0xffffff);
  if constexpr (!std::is_const_v<V>) v = uint64_t(uint32_t(hi)) << 32 | uint32_t(lo);
}

template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.flags(b.ginrummy, b.jokerrule, b.pluspoints);
  io.hand(b.ginlaid);
  io.i32(b.firstdealer, 1, 7);
  io.i32(b.nextdealer, 1, 7);
  io.i32(b.gamelimit, 0, 99999);
  io.i32(b.pointlimit, 0, 99999);
  io.i32(b.minmeld, 0, 1000);
  io.i32(b.decks, 1, 3);
  io.i32(b.jokervalue, 0, 1000);
  io.flags(b.corner, b.dupsuits, b.layoffothers, b.sortbyrank);
  io.i32(b.handsize, 10, 13);
  io.flags(b.oklahoma, b.layoffknock, b.layoffgin);
  io.hand(b.selection);
  io.card(b.taken, 1, typen::rJoker, 0);
  io.i32(b.takenid, 0, 65535);
  io.i32(b.lastdiscarder, 0, 6);
  io.i32(b.drawnsize, 0, typen::maxslots);
  io.i32(b.turns, 0, big);
  io.i32(b.offers, 0, big);
  io.i32(b.acts, 0, big);
  io.u8(b.anycard);
  io.i32(b.shufflepasses, 0, 2);
  io.i32(b.dealtick, 0, big);
  io.i32(b.draws, 0, 4);
  io.i32(b.knocklimit, 0, 10);
  io.flags(b.knocked, b.knockdiscarded, b.knockanswered, b.stockout);
  io.i32(b.knocker, 0, 2);
  io.i32(b.takencopies, 0, typen::maxslots);
  // The computer player's memory of the cards each seat discarded in this hand, which it
  // does not take back (a save without it, all zero, forgets them).
  for (int s = 1; s <= 6; ++s) bits64(io, b.ki.discarded[size_t(s)]);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TRommeBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  return central::readblockfields(r, central::gameblock<central::TRommeBlock>(g),
                                  [](auto& io, auto& b) { fields(io, b); });
}

}  // namespace romme
