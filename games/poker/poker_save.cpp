// The Poker block in saved games: the match and hand fields, the six seat records, the
// aggression history, the currency and the hand names' abbreviation of the match, every field
// with its range, so that a damaged image is refused before anything of it is taken. The
// chips themselves travel in the saved game's chip tail; the hand log and the decision trace
// (diagnostics) start afresh.
#include "core/central.h"
#include "core/gsblockio.h"
#include "core/gsimage.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokermatch.h"

namespace poker {

namespace {

constexpr int32_t money = 100000000;  // far beyond the chips of a match
constexpr int32_t steps = 100000000;  // the step counters of a long match

template <class IO, class Block>
void matchfields(IO& io, Block& b) {
  io.flags(b.splitlimit, b.potlimit);
  io.i32(b.bigblind, 0, money);
  io.i32(b.bigblindstart, 0, 10);
  io.i32(b.blindinterval, 0, 100000);
  io.i32(b.startchips, 0, 500);
  io.i32(b.seats, 2, 6);
  io.i32(b.speed, 1, 3);
  io.flags(b.germanterms);
  io.i32(b.startseat, 1, 7);
  io.flags(b.voiceonce, b.testplay);
  io.i32(b.aggression, 0, money);
  for (auto& h : b.aggressionhistory) io.i32(h, 0, 100);
  io.i32(b.lastout, 0, 6);
  io.u8(b.match, 255);
  io.i32(b.refused, 0, steps);
}

template <class IO, class Seat>
void seatfields(IO& io, Seat& p) {
  io.u8(p.status, 2);
  io.u8(p.labelcode, lcNotActed);
  io.i32(p.stake, 0, money);
  io.i32(p.lastraise, 0, money);
  io.flags(p.smallblind, p.bigblind);
  io.text(p.speech, 40);
  io.text(p.label, 150);
  io.text(p.prevlabel, 150);
  io.i32(p.speechage, 0, steps);
  io.i32(p.means, 0, money);
  io.flags(p.mayraise, p.maycall, p.mayallin);
  io.i32(p.raises, 0, steps);
  io.flags(p.allin, p.winner);
  io.i32(p.potpass, 0, 7);
  io.i32(p.winnings, 0, money);
  io.i32(p.finalplace, 0, 7);
  for (auto& u : p.used) io.u8(u);
  io.f32(p.expected);
  io.f32(p.winchance);
  io.i32(p.eliminated, 0, steps);
}

// Fields the block gained later lie after the first layout's end, where a game saved
// before holds zero bytes: 0 reads as "not saved", never as a value.
template <class IO, class Block>
void laterfields(IO& io, Block& b) {
  io.i32(b.currency, 0, 3);
  io.i32(b.abbreviation, 0, 3);
}

template <class IO, class Block>
void fields(IO& io, Block& b) {
  matchfields(io, b);
  io.u8(b.stage, stStreet);
  io.i32(b.streetstep, 0, steps);
  io.i32(b.calls, 0, steps);
  io.i32(b.handcalls, 0, steps);
  io.u8(b.street, 13);
  io.u8(b.bettingopen, 2);
  io.flags(b.betexists);
  io.i32(b.smallseat, 0, 6);
  io.i32(b.bigseat, 0, 6);
  io.i32(b.dealerseat, 0, 6);
  io.i32(b.firstseat, 0, 6);
  io.i32(b.pot, 0, money);
  io.i32(b.tomatch, 0, money);
  io.i32(b.smallbet, 0, money);
  io.i32(b.bigbet, 0, money);
  io.i32(b.fixedbet, 0, money);
  io.i32(b.raisecap, 0, money);
  io.i32(b.minraise, 0, money);
  io.i32(b.raiseoffer, 0, money);
  io.i32(b.raiseshand, 0, steps);
  io.i32(b.raisesround, 0, steps);
  io.flags(b.someallin);
  io.i32(b.prevactor, 0, 6);
  io.flags(b.commented, b.learned);
  io.i32(b.question, 0, qBetting);
  io.flags(b.answerdue);
  for (int s = 1; s <= 6; ++s) seatfields(io, b.seat[s]);
  io.text(b.potline, 100);
  io.text(b.stakeline, 100);
  io.text(b.lowtrace, 100);
  laterfields(io, b);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TPokerBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  return central::readblockfields(r, central::gameblock<central::TPokerBlock>(g),
                                  [](auto& io, auto& b) { fields(io, b); });
}

void registerblock() { central::registergsblock(central::gidpoker, {writeblock, readblock}); }

}  // namespace poker
