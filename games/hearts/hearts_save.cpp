// The Hearts block in saved games: its fields in order, each in its range, and the checks
// of the card sets that the ranges cannot make.
#include <memory>

#include "core/gameblock.h"
#include "core/gsblockio.h"
#include "core/gsimage.h"
#include "games/hearts/hearts.h"
#include "games/hearts/hearts_hooks.h"

namespace hearts {

namespace {

template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.richtung, 1, 1);
  io.i32(b.schieberichtung, -1, 2);
  io.hand(b.schiebekarten);
  io.hand(b.erlaubt);
  io.hand(b.blatt);
  io.hand(b.stich);
  central::trickbyseat(io, b.stichbyseat, seats, typen::r7, typen::r6);
  io.hand(b.gespielt);
  io.i32(b.tricknumber, 1, seats + 1);
  io.i32(b.stichgewinner, 0, seats);
  io.i32(b.stiche, 0, handsize);
  io.i32(b.spielgrenze, 1, 99999);
  io.i32(b.punktgrenze, 0, 99999);
  io.flags(b.sonne, b.herzgebrochen);
  io.i32(b.sonnenschuetze, 0, seats);
  io.i32(b.mondschuetze, 0, seats);
  io.i32(b.stage, stPassing, stIdle);
  io.i32(b.passed, 0, 2 * seats);
  io.i32(b.question, 0, qCard);
  io.flags(b.answerdue, b.dealover);
}

bool cardsvalid(const THand& h, int most, int maxtag) {
  if (h.anz < 0 || h.anz > most) return false;
  for (int i = 1; i <= h.anz; ++i) {
    const TCard c = h.k[i];
    if (c.rank < typen::r7 || c.rank > typen::r6 || c.suit < typen::sClubs || c.suit > typen::sDiamonds ||
        c.tag > maxtag)
      return false;
  }
  return true;
}

// What the ranges of single fields cannot say: the card sets hold real cards, the trick
// its seats, the question one of the two.
bool blockvalid(const central::THeartsBlock& b) {
  // The player may mark more than three cards (the pass waits for three); the marks' tags are
  // not read back (their places are looked up in the hand), and older saves hold the cards'
  // own tags there.
  return cardsvalid(b.schiebekarten, handsize, 0xFFFF) && cardsvalid(b.erlaubt, handsize, handsize) &&
         cardsvalid(b.blatt, handsize, handsize) && cardsvalid(b.stich, seats, seats) &&
         cardsvalid(b.gespielt, 52, 0xFFFF) && b.stich.anz == b.tricknumber - 1 &&
         (b.question == 0 || b.question == qPass || b.question == qCard);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::THeartsBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  auto read = std::make_unique<central::THeartsBlock>();
  if (!central::readblockfields(r, *read, [](auto& io, auto& b) { fields(io, b); })) return false;
  if (!blockvalid(*read)) return false;
  central::gameblock<central::THeartsBlock>(g) = *read;
  return true;
}

}  // namespace hearts
