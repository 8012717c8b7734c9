// The byte images of THand and THand64 in saved games.
#include <gtest/gtest.h>

#include "core/typen.h"
#include "platform/sys/binio.h"

namespace {

using typen::TCard;
using typen::THand;
using typen::THand64;

// Builds a hand whose image readhand accepts: ranks 1 to 14, suits 1 to 4 and tags within their
// range. Several fields, such as kistaerke with 708 and kispielwert with 746, hold their own byte
// offset as value, so a field written to the wrong place shows at once.
THand filledhand() {
  THand h;
  for (int i = 1; i <= 166; ++i) h.k[i] = TCard{uint8_t(i % 14 + 1), uint8_t(i % 4 + 1), uint16_t(i == 166 ? typen::layofftagjoker : i)};
  h.anz = 166;
  h.spare[0] = 0xAB;
  h.spare[1] = 0xCD;
  auto& s = h.skatinfo;
  s.kispiel = 10;
  s.kibasis = 1, s.kibuben = -2, s.kikarten = 3;
  // kiwert starts at byte 676 with 100 for index 1, so index 10 holds 109 at 694. Index 11 is then
  // made negative to prove that the sign survives.
  for (int i = 1; i <= 16; ++i) s.kiwert[i] = int16_t(99 + i);
  s.kiwert[11] = -77;
  s.kistaerke = 708, s.kiaugen = 710;
  for (int i = 0; i < 16; ++i) s.r712[i] = int16_t(300 + i);
  s.kifaktor = 744, s.kispielwert = 746;
  s.kireizgrenze = 48;
  s.r750 = 750;
  s.kinull = 2;
  h.owner = 3;
  s.kigrand = 1, s.kischneider = 2, s.kischwarz = 3, s.kiouvert = 4;
  s.b759 = 9;
  s.kidrueck1 = TCard{7, 1, 5};
  s.kidrueck2 = TCard{8, 4, 6};
  // A count of 2 means that both laid-away cells above must hold real cards, or reading would
  // refuse the hand.
  s.kinullrisiko = 2;
  for (int i = 0; i < 6; ++i) h.flaga[i] = uint8_t(0x10 + i);
  // Numbers the 18 bytes row by row from 0x20, so the last one, [5][2], is 0x20 + 17 at byte 793,
  // the end of the image.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 3; ++j) h.flagb[i][j] = uint8_t(0x20 + 3 * i + j);
  return h;
}

TEST(HandImage, ThandIs794BytesWithTheFixedOffsets) {
  const THand h = filledhand();
  // Six bytes more than the hand needs: it just fits at offset 6, and at offset 7 it would run one
  // byte over the end.
  sys::ByteWriter w(typen::handbytes + 6);
  typen::writehand(w, 6, h);  // at an offset, as inside a saved game
  const std::string before = w.data();
  EXPECT_THROW(typen::writehand(w, 7, h), sys::RangeError);  // 794 bytes do not fit there
  // The refused write must not have changed any byte, not even those that would have fitted.
  EXPECT_EQ(w.data(), before);
  sys::ByteReader r(w.data());
  const size_t o = 6;
  EXPECT_EQ(typen::handbytes, 794u);
  // Card cells take four bytes each and k counts from 1, so k[i] lies at 4 * (i - 1): slot 166 is
  // at 660, directly before the count at 664.
  EXPECT_EQ(r.u32(o + 0), h.k[1].cell());
  EXPECT_EQ(r.u32(o + 660), h.k[166].cell());
  EXPECT_EQ(r.i16(o + 664), 166);
  EXPECT_EQ(r.u8(o + 666), 0xAB);
  EXPECT_EQ(r.i16(o + 668), 10);
  EXPECT_EQ(r.i16(o + 672), -2);
  EXPECT_EQ(r.i16(o + 676), 100);
  EXPECT_EQ(r.i16(o + 694), 109);
  EXPECT_EQ(r.i16(o + 696), -77);
  EXPECT_EQ(r.i16(o + 708), 708);
  EXPECT_EQ(r.i16(o + 710), 710);
  EXPECT_EQ(r.i16(o + 744), 744);
  EXPECT_EQ(r.i16(o + 746), 746);
  EXPECT_EQ(r.i16(o + 748), 48);
  EXPECT_EQ(r.i16(o + 752), 2);
  EXPECT_EQ(r.u8(o + 754), 3);
  EXPECT_EQ(r.u8(o + 755), 1);
  EXPECT_EQ(r.u8(o + 758), 4);
  EXPECT_EQ(r.u8(o + 759), 9);
  EXPECT_EQ(r.u32(o + 760), (TCard{7, 1, 5}.cell()));
  EXPECT_EQ(r.u32(o + 764), (TCard{8, 4, 6}.cell()));
  EXPECT_EQ(r.i16(o + 768), 2);
  EXPECT_EQ(r.u8(o + 770), 0x10);
  EXPECT_EQ(r.u8(o + 775), 0x15);
  EXPECT_EQ(r.u8(o + 776), 0x20);
  EXPECT_EQ(r.u8(o + 793), 0x20 + 17);
  // A card cell: rank, suit, then the tag, little-endian.
  EXPECT_EQ(w.data().substr(o, 4), std::string("\x02\x02\x01\x00", 4));

  // Writing the hand that was read must give the same bytes. This also covers fields without an
  // offset check above, such as r712 and r750, because one lost in reading would change the second
  // image.
  THand back;
  ASSERT_TRUE(typen::readhand(r, o, back));
  sys::ByteWriter again(typen::handbytes + 6);
  typen::writehand(again, 6, back);
  EXPECT_EQ(again.data(), w.data());
}

TEST(HandImage, ReadingRefusesCountsOutOfRange) {
  sys::ByteWriter w(typen::handbytes);
  typen::writehand(w, 0, filledhand());
  // Byte 664 is the card count, which may be at most 166; byte 768 is the risk count, which is
  // refused at 3, 9 and -1 but accepted at 1, 2 and 10 elsewhere in these tests.
  struct Case {
    size_t off;
    int16_t value;
  } cases[] = {{664, 167}, {664, -1}, {768, 3}, {768, 9}, {768, -1}};
  for (const auto& c : cases) {
    sys::ByteWriter bad = w;
    bad.i16(c.off, c.value);
    THand out;
    // A mark to show that a refused image leaves the target as it was.
    out.anz = 5;
    EXPECT_FALSE(typen::readhand(sys::ByteReader(bad.data()), 0, out)) << c.off << "=" << c.value;
    EXPECT_EQ(out.anz, 5);  // untouched
  }
  // A buffer one byte short throws, whereas a bad value returns false, so a caller has to deal
  // with both.
  const std::string shortbuf = w.data().substr(0, 793);
  THand out;
  EXPECT_THROW(typen::readhand(sys::ByteReader(shortbuf), 0, out), sys::RangeError);
}

// A hand whose Null plan was not evaluated (risk count 10) keeps no laid-away cards: whatever
// their cells hold is not read as a card.
TEST(HandImage, ANullPlanNotEvaluatedKeepsNoLaidAwayCards) {
  THand h = filledhand();
  h.skatinfo.kinullrisiko = 10;
  // Rank 0 with suit 9 is no card and would be refused if the cell were looked at.
  h.skatinfo.kidrueck1 = TCard{0, 9, 0};
  h.skatinfo.kidrueck2 = TCard{};
  sys::ByteWriter w(typen::handbytes);
  typen::writehand(w, 0, h);
  THand out;
  ASSERT_TRUE(typen::readhand(sys::ByteReader(w.data()), 0, out));
  EXPECT_EQ(out.skatinfo.kinullrisiko, 10);
  // With one risky card the first cell must hold a card, the second need not.
  h.skatinfo.kinullrisiko = 1;
  sys::ByteWriter one(typen::handbytes);
  typen::writehand(one, 0, h);
  EXPECT_FALSE(typen::readhand(sys::ByteReader(one.data()), 0, out));
  // A real card in the first cell is enough; the second is still empty and is not asked for.
  h.skatinfo.kidrueck1 = TCard{8, 4, 0};
  typen::writehand(one, 0, h);
  EXPECT_TRUE(typen::readhand(sys::ByteReader(one.data()), 0, out));
}

// A card that no deck holds would later stop sorting or counting card points with a range
// error; such an image is refused as a whole.
TEST(HandImage, ReadingRefusesMeaninglessCards) {
  THand h = filledhand();
  // Only slots 1 to 10 are now in use. The slots behind them keep valid cards from filledhand,
  // apart from the two emptied here, and both kinds are accepted there.
  h.anz = 10;
  h.k[11] = TCard{0, 0, 7};  // a cleared cell keeps its tag: still empty
  h.k[12] = TCard{};
  sys::ByteWriter w(typen::handbytes);
  typen::writehand(w, 0, h);
  THand out;
  ASSERT_TRUE(typen::readhand(sys::ByteReader(w.data()), 0, out));
  EXPECT_EQ(out.k[11].tag, 7);

  // Offset 4 * 9 is slot 10, the last in use, and 4 * 20 is slot 21, a spare one. Spare cells may
  // be empty but are still checked when they hold something. The cells at 760 and 764 are both
  // needed because the risk count is 2.
  struct Case {
    size_t off;
    uint32_t cell;
    const char* what;
  } cases[] = {
      {0, TCard{0, 1, 1}.cell(), "rank 0 among the cards in use"},
      {4 * 9, TCard{15, 1, 1}.cell(), "rank past the joker"},
      {0, TCard{1, 0, 1}.cell(), "suit 0"},
      {0, TCard{1, 5, 1}.cell(), "suit 5"},
      {0, TCard{1, 6, 1}.cell(), "the trumps filter as a suit"},
      {0, TCard{1, 1, 167}.cell(), "tag past the slots"},
      {0, TCard{1, 1, 443}.cell(), "tag near the joker mark"},
      {4 * 20, TCard{99, 2, 0}.cell(), "spare cell with a used mark"},
      {4 * 20, TCard{3, 9, 0}.cell(), "spare cell with a bad suit"},
      {760, TCard{0, 0, 0}.cell(), "first laid-away card empty"},
      {764, TCard{8, 7, 0}.cell(), "second laid-away card bad"},
  };
  for (const auto& c : cases) {
    sys::ByteWriter bad = w;
    bad.u32(c.off, c.cell);
    THand back;
    // As above, a mark that must survive the refusal.
    back.anz = 3;
    EXPECT_FALSE(typen::readhand(sys::ByteReader(bad.data()), 0, back)) << c.what;
    EXPECT_EQ(back.anz, 3) << c.what;
  }

  THand64 m;
  m.anz = 2;
  m.k[1] = TCard{14, 1, 0};
  m.k[2] = TCard{13, 4, 60};
  sys::ByteWriter w64(typen::hand64bytes);
  typen::writehand64(w64, 0, m);
  THand64 back64;
  ASSERT_TRUE(typen::readhand64(sys::ByteReader(w64.data()), 0, back64));
  // A meld's set refers to table slots by tag alone: rank and suit 0.
  sys::ByteWriter refs = w64;
  // Offset 4 is slot 2, which is in use. Unlike THand, this set accepts a cell with rank and suit
  // both 0 there, as long as its tag names one of the 166 slots.
  refs.u32(4, TCard{0, 0, 166}.cell());
  ASSERT_TRUE(typen::readhand64(sys::ByteReader(refs.data()), 0, back64));
  EXPECT_EQ(back64.k[2].tag, 166);
  // Only one of rank and suit being 0 is refused, and so is a tag past 166, with a card or
  // without.
  for (uint32_t cell : {TCard{0, 1, 0}.cell(), TCard{14, 0, 0}.cell(), TCard{1, 1, 200}.cell(), TCard{0, 0, 167}.cell()}) {
    sys::ByteWriter bad = w64;
    bad.u32(4, cell);
    EXPECT_FALSE(typen::readhand64(sys::ByteReader(bad.data()), 0, back64)) << cell;
  }
}

TEST(HandImage, Thand64Is260Bytes) {
  THand64 h;
  // 64 cells of four bytes fill 256; the count of two bytes and the bytes for owner and reserved
  // make it 260.
  for (int i = 1; i <= 64; ++i) h.k[i] = TCard{uint8_t(i % 13 + 1), 2, uint16_t(i)};
  h.anz = 64;
  h.owner = 5;
  h.reserved = 0x77;
  sys::ByteWriter w(typen::hand64bytes);
  typen::writehand64(w, 0, h);
  sys::ByteReader r(w.data());
  EXPECT_EQ(typen::hand64bytes, 260u);
  EXPECT_EQ(r.u32(252), h.k[64].cell());
  EXPECT_EQ(r.i16(256), 64);
  EXPECT_EQ(r.u8(258), 5);
  EXPECT_EQ(r.u8(259), 0x77);
  THand64 back;
  ASSERT_TRUE(typen::readhand64(r, 0, back));
  sys::ByteWriter again(typen::hand64bytes);
  typen::writehand64(again, 0, back);
  EXPECT_EQ(again.data(), w.data());

  for (int16_t bad : {int16_t(65), int16_t(-1)}) {
    sys::ByteWriter b = w;
    b.i16(256, bad);
    EXPECT_FALSE(typen::readhand64(sys::ByteReader(b.data()), 0, back)) << bad;
  }
  // Still the count of the good image: neither refusal wrote into the set read before.
  EXPECT_EQ(back.anz, 64);
}

}  // namespace
