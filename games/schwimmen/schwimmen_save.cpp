// Schwimmen's block in saved games: every field with its range; a block with one value out
// of range is refused whole.
#include "core/central.h"
#include "core/gameblock.h"
#include "core/gsblockio.h"
#include "core/gsimage.h"
#include "games/schwimmen/schwimmen.h"

namespace schwimmen {

namespace {

// Shared by the given and the taken card of a decision, so both keep the same rank limits.
template <class IO, class Card>
void card(IO& io, Card& c) {
  io.card(c, typen::r7, typen::rAce, 0);
}

// One list serves writing and reading, so order and ranges cannot differ between them. The order
// of the calls is the layout of the image: moving, adding or dropping a field changes how existing
// saved games are read.
template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.rowplace, 0, 4);
  io.i32(b.options.players, 2, 6);
  // 1 stands for a random dealer and 7 for seat 6. A seat beyond the players still passes, as
  // newgame then draws one.
  io.i32(b.options.firstdealer, 1, 7);
  io.u8(b.options.threeofakind);
  io.u8(b.options.swapall);
  io.u8(b.options.positive);
  io.i32(b.options.gamelimit, 1, 99999);
  // Zero is allowed here, unlike for gamelimit, because readpageoptions turns a point limit of
  // 99999 into 0.
  io.i32(b.options.pointlimit, 0, 99999);
  io.i32(b.knockcount, 0, 5);
  io.i32(b.passcount, 0, 6);
  io.i32(b.turns, 0, 1000000);
  io.u8(b.knocked);
  io.u8(b.newcards);
  io.i32(b.question, 0, qTurnAll);
  io.u8(b.answerdue);
  // Seats count from 1, so entry 0 is not part of the image.
  for (size_t seat = 1; seat < b.decisions.size(); ++seat) {
    auto& d = b.decisions[seat];
    io.i32(d.give, -1, 3);
    io.i32(d.take, 0, 3);
    card(io, d.given);
    card(io, d.taken);
    io.i32(d.kind, 0, 2);
    io.i32(d.key, 0, 29999);
    io.i32(d.score, -1000, 1000);
    io.i32(d.suit, 0, 4);
    io.i32(d.pair, 0, 8);
    for (auto& k : d.keys) io.i32(k, 0, 29999);
  }
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TSchwimmenBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

// The same field list as in writeblock, run with a reading io; its ranges decide whether the block
// is taken.
bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  return central::readblockfields(r, central::gameblock<central::TSchwimmenBlock>(g),
                                  [](auto& io, auto& b) { fields(io, b); });
}

void registerblock() { central::registergsblock(central::gidschwimmen, {writeblock, readblock}); }

}  // namespace schwimmen
