// The byte adapter of a game's block: a field list walked by the writer and the reader puts
// each field where the one before it ends, and a block with any field out of range is
// refused without touching the one it would replace.
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/gsblockio.h"
#include "platform/sys/binio.h"

namespace {

using typen::TCard;

// A block with one field of every kind the adapter knows.
struct Probe {
  int32_t count = 0;
  uint8_t kind = 0;
  uint8_t first = 0, second = 0;
  float weight = 0;
  std::string name;
  typen::THand trick;
  typen::THand cards;
};

// The order of these calls is the layout: each call takes the next bytes, so inserting, moving or
// resizing a field shifts everything behind it. Writer and reader walk the same list, which keeps
// the two in step. The numbers are the limits a read enforces, both ends included.
template <class IO, class B>
void fields(IO& io, B& p) {
  io.i32(p.count, -5, 5);
  io.u8(p.kind, 9);
  io.flags(p.first, p.second);
  io.f32(p.weight);
  io.text(p.name, 6);
  // A card sits in the cell of its seat, so empty cells may lie between filled ones; r9 and rAce
  // bound the ranks that are taken.
  central::trickbyseat(io, p.trick, 4, typen::r9, typen::rAce);
  io.hand(p.cards);
}

// Where the fields lie.
constexpr size_t oCount = 0, oKind = 4, oFirst = 5, oSecond = 6, oWeight = 7, oName = 11;
// The name takes a length byte and six characters, 11 + 7 = 18. The trick takes a two-byte count
// and four cells of four bytes, 20 + 16 = 36. Being plain numbers, these do not move along when
// the adapter's layout changes.
constexpr size_t oTrick = 18, oTrickCells = 20, oCards = 36, oEnd = oCards + typen::handbytes;
constexpr size_t blockbytes = 1000;

// Count and kind sit on their limits and the two flags differ, so a limit that is off by one or a
// swap of the flags shows. Seats 1 and 3 have no card in the trick.
Probe sample() {
  Probe p;
  p.count = -5;
  p.kind = 9;
  p.second = 1;
  p.weight = -0.25f;
  p.name = "Wenz";
  p.trick.anz = 2;
  p.trick.k[2] = TCard{typen::rAce, typen::sHearts, 2};
  p.trick.k[4] = TCard{typen::r9, typen::sClubs, 4};
  p.cards.anz = 1;
  p.cards.k[1] = TCard{typen::rQueen, typen::sSpades, 0};
  p.cards.owner = 3;
  return p;
}

// The buffer is larger than the fields need, so the unused tail takes part in every comparison of
// two images.
std::string image(const Probe& p) {
  sys::ByteWriter w(blockbytes);
  central::writeblockfields(w, p, [](auto& io, auto& b) { fields(io, b); });
  return w.data();
}

// False means a field was refused; running out of bytes is an exception instead.
bool read(const std::string& bytes, Probe& into) {
  return central::readblockfields(sys::ByteReader(bytes), into, [](auto& io, auto& b) { fields(io, b); });
}

TEST(GsBlockIO, FieldsFollowOneAnotherAndReadBack) {
  const std::string bytes = image(sample());
  const sys::ByteReader r(bytes);
  EXPECT_EQ(r.i32(oCount), -5);
  EXPECT_EQ(r.u8(oKind), 9);
  EXPECT_EQ(r.u8(oFirst), 0);
  EXPECT_EQ(r.u8(oSecond), 1);
  EXPECT_EQ(r.f32(oWeight), -0.25f);
  EXPECT_EQ(r.shortstr(oName, 6), "Wenz");
  EXPECT_EQ(r.i16(oTrick), 2);
  // The trick's cells by seat: rank, suit, then the seat's tag in the high half.
  EXPECT_EQ(r.u32(oTrickCells + 0), 0u);
  // Seat 2 has the second cell, at 20 + 4, and seat 4 the last, at 20 + 12.
  EXPECT_EQ(r.u32(oTrickCells + 4), typen::rAce | typen::sHearts << 8 | 2u << 16);
  EXPECT_EQ(r.u32(oTrickCells + 12), typen::r9 | typen::sClubs << 8 | 4u << 16);
  sys::ByteWriter hand(typen::handbytes);
  typen::writehand(hand, 0, sample().cards);
  EXPECT_EQ(bytes.substr(oCards, typen::handbytes), hand.data());
  EXPECT_EQ(bytes.substr(oEnd), std::string(blockbytes - oEnd, '\0'));

  Probe back;
  ASSERT_TRUE(read(bytes, back));
  EXPECT_EQ(back.name, "Wenz");
  EXPECT_EQ(back.cards.owner, 3);
  EXPECT_EQ(image(back), bytes);
}

TEST(GsBlockIO, EveryFieldIsCheckedAndARefusedBlockChangesNothing) {
  // NaN compares false with both limits, so a test for too small or too large alone would let it
  // through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  auto f32 = [](float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    return v;
  };
  auto cell = [](int rank, int suit, int tag) { return uint32_t(rank | suit << 8 | tag << 16); };
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    int width;  // 1, 2 or 4 bytes
    bool taken;
  };
  // Each case patches one field of a valid image. The trick count is held against the seats, not
  // the cards: 4 is taken although only two cells are filled. A name length of 6 takes in the two
  // bytes after "Wenz", and they must come back too. 167 is one more than the 166 cells in the 664
  // bytes before the set's count.
  const Case cases[] = {
      {"count at its top", oCount, 5, 4, true},
      {"count above", oCount, 6, 4, false},
      {"count below", oCount, uint32_t(-6), 4, false},
      {"kind at its top", oKind, 9, 1, true},
      {"kind above", oKind, 10, 1, false},
      {"second flag 2", oSecond, 2, 1, false},
      {"weight 1e6", oWeight, f32(1e6f), 4, true},
      {"weight past 1e6", oWeight, f32(-1.5e6f), 4, false},
      {"weight not a number", oWeight, f32(nan), 4, false},
      {"weight infinite", oWeight, f32(inf), 4, false},
      {"name of the full length", oName, 6, 1, true},
      {"name longer than its room", oName, 7, 1, false},
      {"trick count of every seat", oTrick, 4, 2, true},
      {"trick count past the seats", oTrick, 5, 2, false},
      {"trick count negative", oTrick, uint32_t(-1) & 0xFFFF, 2, false},
      {"empty cell with a seat", oTrickCells, cell(0, 0, 4), 4, true},
      {"rank below the deck", oTrickCells, cell(typen::r8, typen::sClubs, 1), 4, false},
      {"rank above the deck", oTrickCells, cell(typen::rJoker, typen::sClubs, 1), 4, false},
      {"card without a suit", oTrickCells, cell(typen::rKing, 0, 1), 4, false},
      {"suit without a rank", oTrickCells, cell(0, typen::sHearts, 1), 4, false},
      {"suit past diamonds", oTrickCells, cell(typen::rKing, 5, 1), 4, false},
      {"tag past the seats", oTrickCells + 8, cell(typen::rKing, typen::sDiamonds, 5), 4, false},
      {"card set count past its room", oCards + 664, 167, 2, false},
  };
  const std::string good = image(sample());
  // Count and name differ from the patched image. The card set is read last, so a reader that
  // filled the block directly would have replaced the 3 with -5 before it met the bad set count.
  Probe before = sample();
  before.count = 3;
  before.name = "vorher";
  const std::string untouched = image(before);
  for (const Case& c : cases) {
    std::string bad = good;
    // Low byte first, as the image stores its numbers: a count of 6 becomes 06 00 00 00.
    for (int i = 0; i < c.width; ++i) bad[c.at + i] = char(c.value >> (8 * i));
    Probe p = before;
    EXPECT_EQ(read(bad, p), c.taken) << c.what;
    EXPECT_EQ(image(p), c.taken ? bad : untouched) << c.what;
  }
}

TEST(GsBlockIO, AShortBufferIsARangeError) {
  Probe p;
  // One byte short, so only the end of the card set does not fit. The zeros read below lie within
  // the limits given in fields, which leaves the length as the reason for the error.
  sys::ByteWriter w(oEnd - 1);
  EXPECT_THROW(central::writeblockfields(w, p, [](auto& io, auto& b) { fields(io, b); }), sys::RangeError);
  EXPECT_THROW(read(std::string(oEnd - 1, '\0'), p), sys::RangeError);
}

}  // namespace
