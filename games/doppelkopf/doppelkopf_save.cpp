// The byte image of the Doppelkopf block in a saved game: one list of the fields, walked by
// the writer and by the reader, which checks every value's range and changes nothing when
// one is out of it.
#include <memory>
#include <string>

#include "core/gamestate.h"
#include "games/doppelkopf/doppelkopf.h"
#include "platform/sys/binio.h"

namespace doppelkopf {

namespace {

class Out {
 public:
  explicit Out(sys::ByteWriter& w) : w_(w) {}
  void i32(const int32_t& v, int32_t, int32_t) { w_.i32(at_, v), at_ += 4; }
  void u8(const uint8_t& v, int = 1) { w_.u8(at_, v), at_ += 1; }
  void hand(const THand& h) { typen::writehand(w_, at_, h), at_ += typen::handbytes; }
  void card(const TCard& c) {
    w_.u8(at_, c.rank);
    w_.u8(at_ + 1, c.suit);
    w_.u16(at_ + 2, c.tag);
    at_ += 4;
  }
  void count(const int16_t& n) { w_.i16(at_, n), at_ += 2; }
  void text(const std::string& s) { w_.shortstr(at_, s, 255), at_ += 256; }
  bool ok = true;

 private:
  sys::ByteWriter& w_;
  size_t at_ = 0;
};

class In {
 public:
  explicit In(const sys::ByteReader& r) : r_(r) {}
  void i32(int32_t& v, int32_t lo, int32_t hi) {
    const int32_t x = r_.i32(at_);
    at_ += 4;
    if (x < lo || x > hi) ok = false;
    v = x;
  }
  void u8(uint8_t& v, int hi = 1) {
    const uint8_t x = r_.u8(at_);
    at_ += 1;
    if (x > hi) ok = false;
    v = x;
  }
  void hand(THand& h) {
    if (!typen::readhand(r_, at_, h)) ok = false;
    at_ += typen::handbytes;
  }
  // A card of the double deck (nine to ace) or an empty cell, tagged with a seat.
  void card(TCard& c) {
    c.rank = r_.u8(at_);
    c.suit = r_.u8(at_ + 1);
    c.tag = r_.u16(at_ + 2);
    at_ += 4;
    const bool empty = c.rank == 0 && c.suit == 0;
    const bool meaningful = c.rank >= typen::r9 && c.rank <= typen::rAce && c.suit >= 1 && c.suit <= 4;
    if (!(empty || meaningful) || c.tag > 4) ok = false;
  }
  void count(int16_t& n) {
    n = r_.i16(at_);
    at_ += 2;
    if (n < 0 || n > 4) ok = false;
  }
  void text(std::string& s) {
    s = r_.shortstr(at_, 255);
    at_ += 256;
  }
  bool ok = true;

 private:
  const sys::ByteReader& r_;
  size_t at_ = 0;
};

constexpr int32_t big = 1000000;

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

template <class IO, class Specials>
void specials(IO& io, Specials& s) {
  io.u8(s.saidlustsolo);
  io.u8(s.saidpflichtsolo);
  io.u8(s.saidarmut);
  io.u8(s.saidschmeissen);
  io.u8(s.saidhochzeit);
  io.u8(s.hasreservation);
  io.u8(s.playedsolo);
  io.u8(s.evaluated);
  io.u8(s.doppelkopfmade);
  io.i32(s.doppelkopfcount, 0, 12);
  io.u8(s.karlchen);
  io.u8(s.fox1);
  io.u8(s.fox2);
  io.i32(s.fox1seat, 0, 4);
  io.i32(s.fox2seat, 0, 4);
  io.u8(s.foxlast);
  io.u8(s.karlchencaught);
  io.u8(s.dullecaught);
  io.i32(s.dulleseat, 0, 4);
  io.u8(s.owessolo);
  io.u8(s.bothqueens);
  io.u8(s.islustsolo);
  io.u8(s.ispflichtsolo);
}

template <class IO, class Options>
void options(IO& io, Options& o) {
  io.i32(o.gamelimit, 0, 99999);
  io.i32(o.pointlimit, 0, 99999);
  io.i32(o.dealeroption, 0, 5);
  io.u8(o.fox);
  io.u8(o.doppelkopf);
  io.u8(o.karlchen);
  io.u8(o.foxlast);
  io.u8(o.karlchencaught);
  io.u8(o.dullecaught);
  io.i32(o.sololead, 0, 3);
  io.u8(o.bubendamencopy);
  io.u8(o.seconddulle);
  for (int level = 1; level <= 5; ++level) io.u8(o.announce[level]);
  io.u8(o.withoutnines);
  io.u8(o.pflichtsolo);
  io.i32(o.pflichtn, 0, 99999);
  io.u8(o.fleischlos);
  io.u8(o.bubensolo);
  io.u8(o.damensolo);
  io.u8(o.bubendamensolo);
  io.u8(o.farbsolo);
  io.u8(o.schmeissen);
  io.u8(o.armut);
  io.i32(o.schweinerule, 0, 3);
}

template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.armutplayer, 0, 4);
  io.i32(b.armuttaker, -1, 4);
  io.i32(b.tricknumber, 0, 5);
  io.i32(b.solokind, 0, 8);
  io.i32(b.soloist, 0, 4);
  io.u8(b.schweine);
  io.i32(b.schweineseat, 0, 4);
  io.hand(b.trumps);
  io.hand(b.playable);
  io.hand(b.trick);
  // Indexed by seat: the cells of seats that have not played yet are empty.
  io.count(b.trickbyseat.anz);
  for (int seat = 1; seat <= 4; ++seat) io.card(b.trickbyseat.k[seat]);
  for (int viewer = 0; viewer <= 4; ++viewer) party(io, b.parties[viewer]);
  io.i32(b.relevel, 0, 5);
  io.i32(b.kontralevel, 0, 5);
  io.i32(b.hochzeitplayer, 0, 4);
  io.i32(b.hochzeitpartner, 0, 4);
  io.u8(b.hochzeitclarified);
  io.i32(b.partnercards, 0, 12);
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
  for (int seat = 0; seat <= 4; ++seat) specials(io, b.specials[seat]);
  io.text(b.specialtext);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  Out out(w);
  fields(out, g.doppelkopf);
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  auto b = std::make_unique<central::TDoppelkopfBlock>();
  In in(r);
  fields(in, *b);
  if (!in.ok) return false;
  g.doppelkopf = *b;
  return true;
}

}  // namespace doppelkopf
