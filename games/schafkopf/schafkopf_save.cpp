// The byte image of the Schafkopf block in a saved game: one list of the fields, walked by
// the writer and by the reader; the reader checks every count, seat, kind and text length
// and changes nothing when one is out of range.
#include <memory>
#include <string>

#include "core/gamestate.h"
#include "games/schafkopf/schafkopf.h"
#include "platform/sys/binio.h"

namespace schafkopf {

namespace {

class Out {
 public:
  explicit Out(sys::ByteWriter& w) : w_(w) {}
  void i32(const int32_t& v, int32_t, int32_t) { w_.i32(at_, v), at_ += 4; }
  void u8(const uint8_t& v, int = 1) { w_.u8(at_, v), at_ += 1; }
  void f32(const float& v) { w_.f32(at_, v), at_ += 4; }
  void hand(const typen::THand& h) { typen::writehand(w_, at_, h), at_ += typen::handbytes; }
  void text(const std::string& s, size_t cap) { w_.shortstr(at_, s, cap), at_ += cap + 1; }
  void card(const typen::TCard& c) { w_.u32(at_, c.cell()), at_ += 4; }
  void count(const int16_t& n) { w_.i16(at_, n), at_ += 2; }

 private:
  sys::ByteWriter& w_;
  size_t at_ = 0;
};

class In {
 public:
  explicit In(const sys::ByteReader& r) : r_(r) {}
  void i32(int32_t& v, int32_t lo, int32_t hi) {
    v = r_.i32(at_);
    at_ += 4;
    if (v < lo || v > hi) ok = false;
  }
  void u8(uint8_t& v, int hi = 1) {
    v = r_.u8(at_);
    at_ += 1;
    if (v > hi) ok = false;
  }
  void f32(float& v) {
    v = r_.f32(at_);
    at_ += 4;
    if (!(v >= -1e6f && v <= 1e6f)) ok = false;  // also refuses NaN
  }
  void hand(typen::THand& h) {
    if (!typen::readhand(r_, at_, h)) ok = false;
    at_ += typen::handbytes;
  }
  void text(std::string& s, size_t cap) {
    if (r_.u8(at_) > cap) ok = false;
    s = r_.shortstr(at_, cap);
    at_ += cap + 1;
  }
  // A card of the deck or an empty cell, tagged with a seat.
  void card(typen::TCard& c) {
    c = typen::TCard::ofcell(r_.u32(at_));
    at_ += 4;
    const bool empty = c.rank == 0 && c.suit == 0;
    if (!(empty || typen::meaningfulcard(c)) || c.tag > 4) ok = false;
  }
  void count(int16_t& n) {
    n = r_.i16(at_);
    at_ += 2;
    if (n < 0 || n > 4) ok = false;
  }
  bool ok = true;

 private:
  const sys::ByteReader& r_;
  size_t at_ = 0;
};

constexpr int32_t big = 1000000;

template <class IO, class C>
void contract(IO& io, C& c) {
  io.u8(c.kind, 9);
  io.u8(c.suit, 4);
  io.u8(c.spare, 255);
  io.u8(c.tout);
  io.text(c.name, 20);
}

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
  io.i32(o.gamelimit, 0, 99999);
  io.i32(o.pointlimit, 0, 99999);
  io.i32(o.firstdealer, 0, 5);
  io.i32(o.centsperpoint, 0, big);
  io.i32(o.moneypos, -big, big);
  io.u8(o.tout);
  io.u8(o.farbgeier);
  io.u8(o.farbwenz);
  io.u8(o.bettel);
  io.u8(o.sie);
  io.u8(o.kontra);
  io.u8(o.re);
  io.u8(o.ramsch);
  io.u8(o.laufende);
  io.u8(o.ownace);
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
  for (int k = 1; k <= 9; ++k)
    for (int s = 0; s <= 4; ++s) io.u8(b.plan.relevel[k][s], 3);
  for (int k = 1; k <= 9; ++k)
    for (int s = 0; s <= 4; ++s) io.u8(b.plan.kontralevel[k][s], 4);
  io.i32(b.plan.sidescore, -big, big);
}

template <class IO, class K>
void knowledge(IO& io, K& k) {
  for (int s = 1; s <= 4; ++s) {
    auto& seat = k.seat[s];
    for (int c = 1; c <= 6; ++c) io.u8(seat.voids[c]);
    for (int c = 1; c <= 6; ++c) io.f32(seat.estimates[c]);
    io.hand(seat.possible);
    io.hand(seat.open);
    io.hand(seat.known);
  }
}

template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.tricknumber, 0, 5);
  contract(io, b.contract);
  contract(io, b.bestbid);
  io.hand(b.trumps);
  // Indexed by seat: the cells of seats that have not played yet are empty.
  io.count(b.trickbyseat.anz);
  for (int seat = 1; seat <= 4; ++seat) io.card(b.trickbyseat.k[seat]);
  io.hand(b.trick);
  io.hand(b.playable);
  for (int v = 0; v <= 4; ++v) partyview(io, b.parties[v]);
  io.i32(b.declarer, 0, 4);
  io.i32(b.loneseat, 0, 4);
  io.u8(b.calledacefallen);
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
  knowledge(io, b.aiknow);
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  Out out(w);
  fields(out, g.schafkopf);
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  auto b = std::make_unique<central::TSchafkopfBlock>();
  In in(r);
  fields(in, *b);
  if (!in.ok) return false;
  g.schafkopf = *b;
  return true;
}

}  // namespace schafkopf
