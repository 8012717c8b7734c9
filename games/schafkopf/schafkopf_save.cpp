// The byte image of the Schafkopf block in a saved game: one list of the fields, walked by
// the writer and by the reader; the reader checks every count, seat, kind and text length
// and changes nothing when one is out of range.
#include "core/gamestate.h"
#include "core/gsblockio.h"
#include "games/schafkopf/schafkopf.h"
#include "platform/sys/binio.h"

namespace schafkopf {

namespace {

// Saves and restores the Schafkopf block through a single walk over its fields. writeblock and
// readblock pass the same fields() to the shared block helpers, and the io object decides whether
// a value is written or read. The order of the calls is therefore the layout of the image, and
// moving, adding or dropping one changes it for both directions. This constant bounds the numbers
// that have no narrower range.
constexpr int32_t big = 1000000;

// C is a template parameter because the writer walks a const block and the reader one it can
// change.
template <class IO, class C>
void contract(IO& io, C& c) {
  io.u8(c.kind, 9);
  io.u8(c.suit, 4);
  io.u8(c.spare, 255);
  io.u8(c.tout);
  io.text(c.name, 20);
}

// Seats start at 1, so slot 0 of the arrays is not stored. builtwith holds a contract kind, hence
// the same upper bound as kind in contract().
template <class IO, class V>
void partyview(IO& io, V& v) {
  for (int p = 1; p <= 4; ++p) io.i32(v.known[p], 0, 11);
  for (int p = 1; p <= 4; ++p) io.i32(v.assumed[p], 0, 11);
  for (int p = 1; p <= 4; ++p) io.i32(v.reserved[p], -big, big);
  for (int a = 1; a <= 4; ++a)
    for (int p = 1; p <= 4; ++p) io.i32(v.intention[a][p], -big, big);
  io.i32(v.builtwith, 0, 9);
  for (int i = 0; i < 3; ++i) io.i32(v.spare[i], -big, big);
  io.u8(v.flag, 255);
}

template <class IO, class O>
void options(IO& io, O& o) {
  // 99999 has to fit, as it is the value for no game limit.
  io.i32(o.gamelimit, 0, 99999);
  io.i32(o.pointlimit, 0, 99999);
  io.i32(o.firstdealer, 0, 5);
  io.i32(o.centsperpoint, 0, big);
  io.i32(o.moneypos, -big, big);
  io.flags(o.tout, o.farbgeier, o.farbwenz, o.bettel, o.sie, o.kontra, o.re, o.ramsch, o.laufende, o.ownace);
  // Covers the solo value plus the 100 that marks the short deck, such as 105.
  io.i32(o.gamevalue, 0, 199);
}

template <class IO, class B>
void bid(IO& io, B& b) {
  for (int i = 0; i < 3; ++i) io.i32(b.estimate[i], -big, big);
  contract(io, b.chosen);
  io.u8(b.aibytes[0], 255);
  io.u8(b.aibytes[1], 255);
  io.u8(b.answered);
  io.i32(b.laufende, 0, 32);
  contract(io, b.plan.planned);
  // One entry for each contract kind 1 to 9 and suit 0 to 4, so 45 bytes per table.
  for (int k = 1; k <= 9; ++k)
    for (int s = 0; s <= 4; ++s) io.u8(b.plan.relevel[k][s], 3);
  for (int k = 1; k <= 9; ++k)
    for (int s = 0; s <= 4; ++s) io.u8(b.plan.kontralevel[k][s], 4);
  io.i32(b.plan.sidescore, -big, big);
}

template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.tricknumber, 0, 5);
  contract(io, b.contract);
  contract(io, b.bestbid);
  io.hand(b.trumps);
  central::trickbyseat(io, b.trickbyseat, 4, typen::r7, typen::rJoker);
  io.hand(b.trick);
  io.hand(b.playable);
  // View 0 is what the public knows, and views 1 to 4 belong to the seats.
  for (int v = 0; v <= 4; ++v) partyview(io, b.parties[v]);
  io.i32(b.declarer, 0, 4);
  io.i32(b.loneseat, 0, 4);
  io.u8(b.calledacefallen);
  // The range reaches 77 because cardplayedevent tests for that mark.
  io.i32(b.calledsuitmark, 0, 77);
  io.i32(b.declarercalled, 0, 7);
  io.u8(b.ownace);
  io.i32(b.doubling, 0, 2);
  options(io, b.options);
  io.i32(b.biddercount, 0, 8);
  io.i32(b.firstbidder, 0, 4);
  io.i32(b.secondbidder, 0, 4);
  io.i32(b.auctiondeclarer, 0, 4);
  io.i32(b.choicecount, 0, 8);
  io.i32(b.nosauspiel, 0, 7);
  for (int s = 0; s <= 4; ++s) bid(io, b.bids[s]);
  io.i32(b.question, 0, big);
  io.u8(b.answerdue);
  trickai::storedfields(io, b.aiknow);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  const auto& block = central::gameblock<central::TSchafkopfBlock>(g);
  central::writeblockfields(w, block, [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  auto& block = central::gameblock<central::TSchafkopfBlock>(g);
  return central::readblockfields(r, block, [](auto& io, auto& b) { fields(io, b); });
}

}  // namespace schafkopf
