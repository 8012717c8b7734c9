// The Jass block in saved games: its fields in order, each in its range, and the checks of
// the card sets that the ranges cannot make. A damaged block is refused whole.
#include "games/jass/jass_hooks.h"

#include <limits>
#include <memory>

#include "core/gameblock.h"
#include "core/gsblockio.h"
#include "games/jass/jass.h"

namespace jass {

namespace {

constexpr int32_t most = 99999;
constexpr int32_t scoremost = 1000000;

template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.tricknumber, 0, seats + 1);
  // The option page sets at most 99,998; the self-play's table plays every second match to
  // the lead plus 100, however high the scores have climbed.
  io.i32(b.targetpoints, 0, std::numeric_limits<int32_t>::max());
  io.i32(b.roundlimit, 1, most);
  io.i32(b.firstdealer, 0, seats);
  io.flags(b.withweis, b.withstoeck, b.obenabe, b.undenufe, b.slalom);
  io.i32(b.scoringorder, 1, 3);
  io.i32(b.mode, -1, mSlalomUndenufe);
  io.i32(b.firstplayer, 0, seats);
  io.i32(b.completed, 0, handsize);
  io.i32(b.trickwinner, 0, seats);
  io.i32(b.lasttrickwinner, 0, seats);
  io.i32(b.stage, 0, stIdle);
  io.i32(b.counter, 0, 3);
  io.i32(b.question, 0, qNoWeis);
  io.u8(b.answerdue);
  io.hand(b.legal);
  io.hand(b.activehand);
  io.hand(b.trick);
  central::trickbyseat(io, b.trickbyseat, seats, typen::r7, typen::r6);
  io.hand(b.played);
  for (int seat = 1; seat <= seats; ++seat) io.hand(b.dealt[seat]);
  for (int seat = 1; seat <= seats; ++seat) io.hand(b.weiscards[seat]);
  for (int seat = 1; seat <= seats; ++seat) {
    io.i32(b.weiscredited[seat], 0, scoremost);
    io.i32(b.trickpoints[seat], 0, 157);
    io.i32(b.stoeckcredited[seat], 0, 80);
    io.i32(b.weispending[seat], 0, scoremost);
    io.i32(b.stoeckpending[seat], 0, 20);
    io.i32(b.lastbonus[seat], 0, 5);
    io.i32(b.declared[seat], 0, 200);
    io.i32(b.tiebreak[seat], 0, 100000);
    io.i32(b.announced[seat], 0, seats);
    for (int suit = 1; suit <= 4; ++suit) io.i32(b.stoeckstate[seat][suit], 0, 2);
  }
  io.i32(b.highestweis, 0, 200);
  io.i32(b.tiedcount, 0, seats);
  io.i32(b.weiswinner, 0, seats);
  io.i32(b.weisstate, -2, 99);
  io.i32(b.weiscounter, 0, seats);
  io.i32(b.announcements, 0, seats);
  io.i32(b.weismenucount, 0, 5);
  for (int i = 0; i < 8; ++i) io.i32(b.weismenu[i], 0, 200);
  for (int t = 1; t <= 2; ++t) {
    io.i32(b.sourcecount[t], 0, 3);
    for (int i = 0; i < 3; ++i) io.i32(b.sources[t][i], 0, 3);
  }
}

bool cardsvalid(const THand& h, int count, int maxtag) {
  if (h.anz < 0 || h.anz > count) return false;
  for (int i = 1; i <= h.anz; ++i) {
    const TCard c = h.k[i];
    const bool rank = (c.rank >= typen::r7 && c.rank <= typen::rAce) || c.rank == typen::r6;
    if (!rank || c.suit < typen::sClubs || c.suit > typen::sDiamonds || c.tag > maxtag) return false;
  }
  return true;
}

// What the ranges of single fields cannot say: the card sets hold Jass cards, the trick its
// seats and no more than four cards, the question one of the game's.
bool blockvalid(const central::TJassBlock& b) {
  for (int seat = 1; seat <= seats; ++seat)
    if (!cardsvalid(b.dealt[seat], handsize, 0xFFFF) || !cardsvalid(b.weiscards[seat], handsize, 0xFFFF)) return false;
  const int q = b.question;
  const bool question = q == 0 || q == qCard || (q >= qChoose && q <= qNoWeis);
  const bool mode = b.mode == -1 || (b.mode >= 1 && b.mode <= 4) || (b.mode >= mObenabe && b.mode != mSlalom);
  return cardsvalid(b.legal, handsize, handsize) && cardsvalid(b.activehand, handsize, handsize) &&
         cardsvalid(b.trick, seats, seats) && cardsvalid(b.played, 36, 0xFFFF) && question && mode &&
         b.tricknumber == b.trick.anz + 1;
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TJassBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  auto read = std::make_unique<central::TJassBlock>();
  if (!central::readblockfields(r, *read, [](auto& io, auto& b) { fields(io, b); })) return false;
  if (!blockvalid(*read)) return false;
  central::gameblock<central::TJassBlock>(g) = *read;
  return true;
}

}  // namespace jass
