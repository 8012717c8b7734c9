// The Blackjack block in saved games: every field with its range, so that a damaged image is
// refused before anything of it is taken.
#include "core/central.h"
#include "core/gsblockio.h"
#include "core/gsimage.h"
#include "games/blackjack/blackjack.h"

namespace blackjack {

namespace {

// One field list serves both directions: writeblock and readblock hand the same fields template to
// central's helpers, so the order of the calls in it is the layout of the block, and the bounds in
// each call are what a value is held to. registerblock gives both functions to the saved-game code
// under Blackjack's id.
constexpr int32_t money = 100000000;   // far beyond what a match can move

template <class IO, class Block>
void fields(IO& io, Block& b) {
  // The lower bounds of 0 here let a block pass in which no match has been set up yet, as packs,
  // dealer and minbet start at 0.
  io.i32(b.packs, 0, 3);
  io.u8(b.siebzehnundvier);
  io.i32(b.dealer, 0, 6);
  io.i32(b.minbet, 0, 10);
  io.i32(b.seats, 2, 6);
  io.i32(b.gamelimit, 1, 99999);
  io.i32(b.startchips, 0, 800);
  io.i32(b.maxbet, 0, unlimited);
  io.i32(b.shown, 1, 3);
  io.flags(b.soft17, b.doubling, b.twoaces, b.reshuffle);
  io.i32(b.stage, 0, 8);
  io.i32(b.placing, 0, money);
  io.i32(b.lastbet, 0, money);
  io.i32(b.dealerpoints, 0, 200);
  // 156 is three packs of 52 cards, the largest shoe that the range of packs allows.
  io.i32(b.cardsused, 0, 156);
  io.flags(b.shoekept, b.fresh);
  io.i32(b.shoesize, 0, 156);
  io.i32(b.question, 0, qPlay);
  io.u8(b.answerdue);
  io.i32(b.pendingseat, 0, 6);
  io.i32(b.pendingtext, 0, 3);
  io.i32(b.bank, -money, money);
  // All six seats are carried whatever b.seats says, so the layout does not shift with the number
  // of players.
  for (int s = 1; s <= 6; ++s) {
    auto& r = b.seat[s];
    io.u8(r.status, 2);
    io.i32(r.bet, 0, money);
    io.i32(r.snapshot, 0, money);
    io.u8(r.doubled);
    io.i32(r.outcome, -1, 1);
    io.i32(r.netwin, -money, money);
    io.i32(r.finalplace, 0, 7);
    io.i32(r.outgame, 0, money);
    io.i32(r.chips, 0, money);
    io.i32(r.betarea, 0, money);
  }
  for (int s = 1; s <= 6; ++s)
    for (int i = 1; i <= 20; ++i) io.u8(b.faceup[s][i]);
  auto& k = b.ki;
  io.i32(k.shoesize, 0, 156);
  // bustchance indexes cards by every number up to seen, so a count above the array's end must not
  // get in.
  io.i32(k.seen, 0, k.cards.hi);
  for (int i = 1; i <= k.cards.hi; ++i) io.card(k.cards[i], typen::r7, typen::r6, 0);
  io.i32(k.count, -money, money);
  for (int s = 1; s <= 6; ++s) {
    io.u8(k.style[s], 2);
    // random(4) draws 0 to 3, and choosebet can take one off a 0 before it draws anew, hence -1.
    io.i32(k.allowance[s], -1, 3);
  }
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TBlackjackBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  return central::readblockfields(r, central::gameblock<central::TBlackjackBlock>(g),
                                  [](auto& io, auto& b) { fields(io, b); });
}

void registerblock() { central::registergsblock(central::gidblackjack, {writeblock, readblock}); }

}  // namespace blackjack
