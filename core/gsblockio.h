#pragma once
// The byte adapter of a game's block in the state image (gsimage.h). A game lists its
// block's fields once, in a function template over the adapter, e.g.
//   template <class IO, class Block> void fields(IO& io, Block& b) {
//     io.i32(b.tricknumber, 0, 5);
//     io.flags(b.answerdue, b.ownace);
//   }
// and hands it to writeblockfields and readblockfields. Each field lies where the one before
// it ends, from offset 0; the reader checks every value's range as it goes.
#include <memory>
#include <string>

#include "core/typen.h"
#include "platform/sys/binio.h"

namespace central {

// Writes each field at the next offset. The ranges are the reader's; the writer ignores them.
class TBlockOut {
 public:
  explicit TBlockOut(sys::ByteWriter& w) : w_(w) {}
  // 4 bytes.
  void i32(const int32_t& v, int32_t lo, int32_t hi);
  // 2 bytes.
  void i16(const int16_t& v, int16_t lo, int16_t hi);
  // 1 byte, valid 0..hi.
  void u8(const uint8_t& v, int hi = 1);
  // One byte a flag, each 0 or 1, in the order given.
  template <class... F>
  void flags(const F&... f) {
    (u8(f), ...);
  }
  // 4 bytes, valid within -1e6..1e6.
  void f32(const float& v);
  // A card set: typen::handbytes.
  void hand(const typen::THand& h);
  // A length byte and `cap` characters: cap + 1 bytes.
  void text(const std::string& s, size_t cap);
  // A card cell (4 bytes): empty (rank and suit 0) or rank lorank..hirank and suit 1..4;
  // its tag 0..maxtag.
  void card(const typen::TCard& c, uint8_t lorank, uint8_t hirank, uint16_t maxtag);

 private:
  sys::ByteWriter& w_;
  size_t at_ = 0;
};

// Reads each field from the next offset and notes when one is out of its range; the fields
// read so far keep what was read. A short buffer throws sys::RangeError.
class TBlockIn {
 public:
  explicit TBlockIn(const sys::ByteReader& r) : r_(r) {}
  void i32(int32_t& v, int32_t lo, int32_t hi);
  void i16(int16_t& v, int16_t lo, int16_t hi);
  void u8(uint8_t& v, int hi = 1);
  template <class... F>
  void flags(F&... f) {
    (u8(f), ...);
  }
  void f32(float& v);
  void hand(typen::THand& h);
  void text(std::string& s, size_t cap);
  void card(typen::TCard& c, uint8_t lorank, uint8_t hirank, uint16_t maxtag);
  // Every field read so far was valid.
  bool ok() const { return ok_; }

 private:
  const sys::ByteReader& r_;
  size_t at_ = 0;
  bool ok_ = true;
};

// The cards played to the running trick, indexed by seat: the count 0..seats, then one cell
// for each seat 1..seats, empty for a seat that has not played yet, tagged with the seat.
template <class IO, class Hand>
void trickbyseat(IO& io, Hand& trick, int seats, uint8_t lorank, uint8_t hirank) {
  io.i16(trick.anz, 0, int16_t(seats));
  for (int seat = 1; seat <= seats; ++seat) io.card(trick.k[seat], lorank, hirank, uint16_t(seats));
}

// Writes `b` through its field list into a zeroed buffer.
template <class Block, class Fields>
void writeblockfields(sys::ByteWriter& w, const Block& b, Fields fields) {
  TBlockOut out(w);
  fields(out, b);
}

// Reads a block through its field list into a fresh one and copies it to `into` only when
// every field is valid; on false `into` is as it was.
template <class Block, class Fields>
bool readblockfields(const sys::ByteReader& r, Block& into, Fields fields) {
  auto b = std::make_unique<Block>();  // a block can be large: not on the stack
  TBlockIn in(r);
  fields(in, *b);
  if (!in.ok()) return false;
  into = *b;
  return true;
}

}  // namespace central
