// The byte image of the Doppelkopf block in a saved game: one list of the fields, walked by
// the writer and by the reader, which checks every value's range and changes nothing when
// one is out of it.
#include <memory>
#include <string>

#include "core/gamestate.h"
#include "core/gsblockio.h"
#include "games/trickai/storedknowledge.h"
#include "games/doppelkopf/doppelkopf.h"
#include "platform/sys/binio.h"

namespace doppelkopf {

namespace {

// Turns the Doppelkopf block, and separately the memory of the computer players, into bytes and
// back. Each field list is a template that takes the writer or the reader as io, so both
// directions walk the same fields in the same order. That order and the ranges given are the
// format: moving, adding or dropping a line changes how existing images are read. The seats' plans
// and aiknow are not in the block's list; writememory and readmemory carry them in an image of
// their own. This constant bounds the numbers that have no narrower range.
constexpr int32_t big = 1000000;

// One viewer's picture of the parties. Block is a template parameter so that the writer can pass a
// const object and the reader one it may change. Seats count from 1, so index 0 of these arrays is
// not saved.
template <class IO, class Block>
void party(IO& io, Block& v) {
  for (int p = 1; p <= 4; ++p) io.i32(v.known[p], 0, 11);
  for (int p = 1; p <= 4; ++p) io.i32(v.assumed[p], 0, 11);
  for (int p = 1; p <= 4; ++p) io.i32(v.counters[p], -big, big);
  for (int a = 1; a <= 4; ++a)
    for (int p = 1; p <= 4; ++p) io.i32(v.belief[a][p], -big, big);
  io.i32(v.solokind, 0, 8);
  io.u8(v.marker, 255);
  for (int p = 1; p <= 4; ++p)
    for (int c = 1; c <= 6; ++c) io.u8(v.voids[p][c], 255);
}

// The reservation flags and special points of one seat. In the seat fields 0 means that no seat is
// noted, as after a pending catch has been settled. The seat's plan is left out here, because
// plan() writes it into the memory image.
template <class IO, class Specials>
void specials(IO& io, Specials& s) {
  io.flags(s.saidlustsolo, s.saidpflichtsolo, s.saidarmut, s.saidschmeissen, s.saidhochzeit, s.hasreservation,
           s.playedsolo, s.evaluated, s.doppelkopfmade);
  io.i32(s.doppelkopfcount, 0, 12);
  io.flags(s.karlchen, s.fox1, s.fox2);
  io.i32(s.fox1seat, 0, 4);
  io.i32(s.fox2seat, 0, 4);
  io.flags(s.foxlast, s.karlchencaught, s.dullecaught);
  io.i32(s.dulleseat, 0, 4);
  io.flags(s.owessolo, s.bothqueens, s.islustsolo, s.ispflichtsolo);
}

template <class IO, class Options>
void options(IO& io, Options& o) {
  // Both 0 and 99999 must pass as limits, since matchover treats either one as no limit.
  io.i32(o.gamelimit, 0, 99999);
  io.i32(o.pointlimit, 0, 99999);
  io.i32(o.dealeroption, 0, 5);
  io.flags(o.fox, o.doppelkopf, o.karlchen, o.foxlast, o.karlchencaught, o.dullecaught);
  io.i32(o.sololead, 0, 3);
  io.flags(o.bubendamencopy, o.seconddulle);
  for (int level = 1; level <= 5; ++level) io.u8(o.announce[level]);
  io.flags(o.withoutnines, o.pflichtsolo);
  // Values below 4 are accepted here; pflichtgames raises them to 4 when the number is used.
  io.i32(o.pflichtn, 0, 99999);
  io.flags(o.fleischlos, o.bubensolo, o.damensolo, o.bubendamensolo, o.farbsolo, o.schmeissen, o.armut);
  io.i32(o.schweinerule, 0, 3);
}

// The whole block in its saved order, with party, options and specials called for the nested
// parts. A new field of the block needs a line here, or it will be missing from the saved game.
template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.armutplayer, 0, 4);
  // Goes down to -1, unlike the other seat fields. gameresult treats everything up to 0 as an
  // Armut that nobody took.
  io.i32(b.armuttaker, -1, 4);
  io.i32(b.tricknumber, 0, 5);
  io.i32(b.solokind, 0, 8);
  io.i32(b.soloist, 0, 4);
  io.u8(b.schweine);
  io.i32(b.schweineseat, 0, 4);
  io.hand(b.trumps);
  io.hand(b.playable);
  io.hand(b.trick);
  central::trickbyseat(io, b.trickbyseat, 4, typen::r9, typen::rAce);
  // Viewer 0 is the public view, which decides the result, so the loop starts at 0 and not at seat
  // 1.
  for (int viewer = 0; viewer <= 4; ++viewer) party(io, b.parties[viewer]);
  // The two levels stop at 5 because the scoring has targets and names for levels 1 to 5 only; 0
  // means nothing was announced.
  io.i32(b.relevel, 0, 5);
  io.i32(b.kontralevel, 0, 5);
  io.i32(b.hochzeitplayer, 0, 4);
  io.i32(b.hochzeitpartner, 0, 4);
  io.u8(b.hochzeitclarified);
  io.i32(b.partnercards, 0, 12);
  // The deck holds two queens of clubs, so neither a seat nor the total can exceed 2.
  for (int p = 1; p <= 4; ++p) io.i32(b.queensplayed[p], 0, 2);
  io.i32(b.queenstotal, 0, 2);
  options(io, b.options);
  io.i32(b.reservationlevel, 0, 5);
  io.i32(b.subcounter, -1, 100);
  io.i32(b.announcequestions, 0, big);
  io.i32(b.cardtopile, 0, 1);
  io.u8(b.forcedsolo);
  io.u8(b.keepdealer);
  io.i32(b.thrower, 0, 4);
  io.i32(b.question, 0, 200);
  io.u8(b.answerdue);
  // Starts at index 0, while the plans in the memory image start at seat 1.
  for (int seat = 0; seat <= 4; ++seat) specials(io, b.specials[seat]);
  io.text(b.specialtext, 255);
}

// One seat's reservation record. The limits for each of the eight solo kinds are announcement
// levels and may not exceed 5.
template <class IO, class Plan>
void plan(IO& io, Plan& r) {
  io.i32(r.announcelimit, 0, 5);
  for (int k = 1; k <= 8; ++k) io.u8(r.kontralimit[k], 5);
  for (int k = 1; k <= 8; ++k) io.u8(r.sololimit[k], 5);
  io.i32(r.plannedsolo, 0, 8);
  io.i32(r.bestsolo, 0, 8);
  // The list holds pointers, so the reader can store through them. All the fields named must have
  // the same type, or the loop does not compile.
  for (auto* part : {&r.queens, &r.aces, &r.voids, &r.shorts, &r.trumps, &r.rating, &r.trumppart, &r.sidepart,
                        &r.weakness})
    io.i32(*part, -big, big);
  io.u8(r.rated);
}

// What the computer players remember beside a saved game: each seat's reservation record
// and what they know of every seat's hand.
struct TMemory {
  typen::Arr<TReservation, 1, 4> plans;
  trickai::TStoredKnowledge know;
};

template <class IO, class Memory>
void memoryfields(IO& io, Memory& m) {
  for (int seat = 1; seat <= 4; ++seat) plan(io, m.plans[seat]);
  trickai::storedfields(io, m.know);
}

constexpr char memorymark[] = "DKKI";
// The mark is stored without its closing zero, so this is one less than the size of the array.
constexpr size_t markbytes = 4;

}  // namespace

// Copies the plans and the knowledge into a TMemory and writes it behind the mark. The writer gets
// memorybytes less the mark, so that the whole image has the length readmemory demands.
std::string writememory(const central::TGameState& g) {
  auto m = std::make_unique<TMemory>();
  const central::TDoppelkopfBlock& b = central::gameblock<central::TDoppelkopfBlock>(g);
  for (int seat = 1; seat <= 4; ++seat) m->plans[seat] = b.specials[seat].plan;
  m->know = b.aiknow;
  sys::ByteWriter w(memorybytes - markbytes);
  central::writeblockfields(w, *m, [](auto& io, auto& b) { memoryfields(io, b); });
  return std::string(memorymark, markbytes) + w.data();
}

bool readmemory(const std::string& bytes, central::TGameState& g) {
  // Length and mark must match exactly before any field is read; an empty string fails here too.
  if (bytes.size() != memorybytes || bytes.compare(0, markbytes, memorymark) != 0) return false;
  auto m = std::make_unique<TMemory>();
  const std::string body = bytes.substr(markbytes);
  // The fields are read into a separate TMemory and copied to the game only after all of them
  // passed, so a bad image leaves the plans and aiknow in g as they were.
  if (!central::readblockfields(sys::ByteReader(body), *m, [](auto& io, auto& b) { memoryfields(io, b); }))
    return false;
  central::TDoppelkopfBlock& b = central::gameblock<central::TDoppelkopfBlock>(g);
  for (int seat = 1; seat <= 4; ++seat) b.specials[seat].plan = m->plans[seat];
  b.aiknow = m->know;
  return true;
}

// Resets just what readmemory restores, the plans of seats 1 to 4 and aiknow. The rest of the
// block stays as it is.
void forgetmemory(central::TGameState& g) {
  central::TDoppelkopfBlock& b = central::gameblock<central::TDoppelkopfBlock>(g);
  for (int seat = 1; seat <= 4; ++seat) b.specials[seat].plan = TReservation{};
  b.aiknow = {};
}

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  const auto& block = central::gameblock<central::TDoppelkopfBlock>(g);
  central::writeblockfields(w, block, [](auto& io, auto& b) { fields(io, b); });
}

// Returns false when a value is out of its range. The computer players' memory is not part of this
// image and has to be restored by readmemory or cleared by forgetmemory.
bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  auto& block = central::gameblock<central::TDoppelkopfBlock>(g);
  return central::readblockfields(r, block, [](auto& io, auto& b) { fields(io, b); });
}

}  // namespace doppelkopf
