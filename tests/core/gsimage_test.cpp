// The byte image of the game state: fields at the offsets of a saved game, the running
// game's block, and reading that refuses damaged images without touching the state.
#include <memory>

#include "core/gsimage.h"
#include "platform/sys/binio.h"
#include "tests/core/coretest.h"

namespace {

using central::TGameState;
using coretest::Core;

// A saved game puts the image here, inside a record of this size.
constexpr size_t fileoff = 17784;
constexpr size_t filebytes = 220812;

// Fills the state with non-zero values, many of them at the last index of an array, so that a
// wrong start or stride moves a value the layout test looks for. A new field needs a value here
// too: one left at its default could be dropped by the writer or the reader without these tests
// noticing.
std::unique_ptr<TGameState> sample() {
  auto g = std::make_unique<TGameState>();
  // This byte opens the image. It must not be zero, since the layout test expects the first
  // non-zero byte of the record exactly at 17784.
  g->matchover = 1;
  g->cardscale = 0.8f;
  g->gamecount = 1234;
  g->histval[0][0] = 11;
  g->histval[6][200] = -66;
  g->histtext[200] = "letzte";
  g->score[1] = -5;
  g->score[6] = 600;
  g->hsvalue[6] = 66;
  g->phase = 5;
  g->substep = 7;
  g->roundval[4] = 99;
  g->inputkind = 3;
  g->akspieler = 4;
  g->dealer = 2;
  g->tutorialdata[282] = 0xAB;
  g->tutorial = 1;
  g->pending = 2;
  g->getBlender = {-3, 116};
  g->movetype = 2;
  g->bubblestate[10] = 3;
  // The start needs more than 32 bits (2^32 is 4294967296), so storing only four bytes would lose
  // part of it.
  g->bubble[10] = {123456789012ull, 2500, 7, 9};
  g->phrasecount = 8;
  g->watchsrc = 12;
  g->watchidx = 3;
  g->allowpick = 1;
  g->pickpile2 = 13;
  g->btncount = 3;
  g->bl.selhand.anz = 1;
  // Rank 8 of suit 3 gives the cell 0x0308, which the test of damaged images overwrites.
  g->bl.selhand.k[1] = skat_1::makecard(8, 3);
  g->btntext[0] = "Info";
  g->btntext[8] = std::string(90, 'b');  // 80 characters are kept
  g->btnvalue[8] = -2;
  g->situation = 'R';
  g->menucopy.situation = 'b';
  g->menucopy.btnvalue[1] = 5;
  g->maumauflag2 = 1;
  g->netname[6] = "Gast";
  g->meld.melds[60].anz = 2;
  g->meld.count2 = 40;
  g->meld.layofftarget = 17;
  g->meld.work[4].anz = 3;
  for (int i = 1; i <= 3; ++i) g->meld.work[4].k[i] = skat_1::makecard(i + 8, 2);
  g->menuseat = 1;
  g->menugame = 6;
  g->seatopt[6][central::optstrength] = 3;
  g->seatopt[6][40] = -1;
  g->memohand[3][6].anz = 2;
  g->memohand[3][6].k[1] = skat_1::makecard(14, 1);
  g->memohand[3][6].k[2] = skat_1::makecard(1, 4);
  g->lastmotion = {skat_1::makecard(4, 2), 12, 3, 2, 8};
  g->dealmode = 1;
  g->direction = 1;
  g->optioncopy = -7;
  g->seatrec[1] = {"Sepp", 0, 5};
  // Longer than a one-byte length can tell: 255 characters are kept, and the two values behind the
  // name must still land in their places.
  g->seatrec[6] = {std::string(300, 'r'), 1, 2};
  return g;
}

// The record stays zero outside the image, which lets a test search it for stray bytes.
std::string saved(const TGameState& g, int gameid) {
  sys::ByteWriter w(filebytes);
  central::writegamestate(w, fileoff, g, gameid);
  return w.data();
}

TEST_F(Core, StateImageHasTheFieldsAtTheSavedGameOffsets) {
  const std::string file = saved(*sample(), central::gidschafkopf);
  const sys::ByteReader r(file);
  EXPECT_EQ(r.u8(17784), 1);
  EXPECT_EQ(r.f32(17788), 0.8f);
  EXPECT_EQ(r.i32(17796), 1234);
  EXPECT_EQ(r.i32(17804), 11);
  // The numbers lie row by row, 201 to a row: 6 * 201 + 200 = 1406 is the last one, at 23428, and
  // the texts follow at 23432.
  EXPECT_EQ(r.i32(17804 + 4 * (6 * 201 + 200)), -66);
  // A text takes a length byte and its full room of 200 characters, however short it is, so text
  // 200 starts 200 * 201 bytes in.
  EXPECT_EQ(r.shortstr(23432 + 200 * 201, 200), "letzte");
  EXPECT_EQ(r.i32(63836 + 4 * 1), -5);
  EXPECT_EQ(r.i32(63836 + 4 * 6), 600);
  EXPECT_EQ(r.i32(63864 + 4 * 6), 66);
  EXPECT_EQ(r.u8(63892), 5);
  EXPECT_EQ(r.i32(63896), 7);
  EXPECT_EQ(r.u8(63916), 3);
  EXPECT_EQ(r.i32(63944), 4);
  EXPECT_EQ(r.i32(63948), 2);
  EXPECT_EQ(r.u8(63952 + 282), 0xAB);
  EXPECT_EQ(r.u8(64235), 1);
  EXPECT_EQ(r.u8(64244), 2);
  EXPECT_EQ(r.i16(64262), -3);
  EXPECT_EQ(r.i16(64264), 116);
  EXPECT_EQ(r.u8(64266), 2);
  EXPECT_EQ(r.u8(64269 + 10), 3);
  EXPECT_EQ(r.i32(64500), 8);
  EXPECT_EQ(r.i16(64518), 12);
  EXPECT_EQ(r.i16(64520), 3);
  EXPECT_EQ(r.u8(64532), 1);
  EXPECT_EQ(r.i32(64540), 13);
  EXPECT_EQ(r.i32(64548), 3);
  EXPECT_EQ(r.i16(64552 + 664), 1);       // the selected set's count
  EXPECT_EQ(r.u32(64552), skat_1::makecard(8, 3).cell());
  EXPECT_EQ(r.shortstr(65346, 80), "Info");
  EXPECT_EQ(r.shortstr(65346 + 8 * 81, 80), std::string(80, 'b'));
  // The values start at index 1, so value 8 lies 7 * 2 = 14 bytes in, while the button texts above
  // start at index 0 and text 8 lies 8 * 81 bytes in.
  EXPECT_EQ(r.i16(66076 + 14), -2);
  EXPECT_EQ(r.i32(66092), 'R');
  // The copy repeats the layout of the menu fields that begin at 64532. Their situation at 66092
  // is 1560 bytes in, and the copy's is just as far from 66096.
  EXPECT_EQ(r.i32(66096 + 1560), 'b');   // the copy's situation
  EXPECT_EQ(r.i16(66096 + 1544), 5);
  EXPECT_EQ(r.shortstr(67664 + 5 * 101, 100), "Gast");
  // A meld takes 260 bytes, with its count at 256 behind 64 cells of four bytes. Meld 60 is the
  // last: 182312 + 60 * 260 = 197912, where the next fields begin.
  EXPECT_EQ(r.i16(182312 + 59 * 260 + 256), 2);
  EXPECT_EQ(r.i32(197912 + 8), 40);
  EXPECT_EQ(r.i32(197912 + 44), 17);
  EXPECT_EQ(r.i16(197960 + 3 * 794 + 664), 3);
  EXPECT_EQ(r.i32(201148), 1);
  EXPECT_EQ(r.u8(201152), 6);
  // Seats count from 0 here, each with 41 numbers of four bytes, 164 in all. Seat 6 begins at
  // 202140, and its option 26, the strength, lies at 202244.
  EXPECT_EQ(r.i32(201156 + 6 * 164 + 4 * 26), 3);
  EXPECT_EQ(r.i32(201156 + 6 * 164 + 4 * 40), -1);
  // The first index counts from 1 and the second from 0, seven sets to a row: (3 - 1) * 7 + 6 =
  // 20.
  EXPECT_EQ(r.i16(202304 + 20 * 794 + 664), 2);
  EXPECT_EQ(r.u32(218978), skat_1::makecard(4, 2).cell());
  EXPECT_EQ(r.i32(218978 + 16), 8);
  EXPECT_EQ(r.i16(219000), 1);
  EXPECT_EQ(r.i16(219002), 1);
  EXPECT_EQ(r.i16(219004), -7);
  EXPECT_EQ(r.shortstr(219006, 255), "Sepp");
  EXPECT_EQ(r.u8(219006 + 257), 5);
  EXPECT_EQ(r.shortstr(219006 + 5 * 258, 255), std::string(255, 'r'));
  EXPECT_EQ(r.u8(219006 + 5 * 258 + 256), 1);
  // Nothing is written before or after the image.
  EXPECT_EQ(file.find_first_not_of('\0'), fileoff);
  EXPECT_LT(file.find_last_not_of('\0'), fileoff + central::gsbytes);
}

TEST_F(Core, StateImageReadsBackWhatWasWritten) {
  const auto g = sample();
  const std::string file = saved(*g, central::gidschafkopf);
  auto back = std::make_unique<TGameState>();
  ASSERT_TRUE(central::readgamestate(sys::ByteReader(file), fileoff, *back, central::gidschafkopf));
  // Writing what was read gives the same bytes: every field came back.
  EXPECT_EQ(saved(*back, central::gidschafkopf), file);
  // Comparing bytes cannot reveal a mistake that writer and reader share, such as a shortened
  // number, so some fields are also compared directly.
  EXPECT_EQ(back->bubble[10].start, 123456789012ull);
  EXPECT_EQ(back->bubble[10].element, 9);
  EXPECT_EQ(back->btntext[8], std::string(80, 'b'));
  EXPECT_EQ(back->seatrec[6].name.size(), 255u);
  EXPECT_EQ(back->menucopy.situation, 'b');
  EXPECT_EQ(back->bl.selhand.k[1].rank, 8);
}

// A Schafkopf block for the test: the trick number at byte 10, valid 0..4.
void writeblock(sys::ByteWriter& w, const TGameState& g) {
  // Offsets in a block's functions count from the start of the block, so 10 here is 68282 in the
  // file.
  w.i32(10, central::gameblock<central::TSchafkopfBlock>(g).tricknumber);
}
bool readblock(const sys::ByteReader& r, TGameState& g) {
  const int32_t n = r.i32(10);
  // The check comes before g is touched; returning false makes the whole image count as damaged.
  if (n < 0 || n > 4) return false;
  central::gameblock<central::TSchafkopfBlock>(g).tricknumber = n;
  return true;
}

TEST_F(Core, StateImageCarriesTheRunningGamesBlock) {
  central::registergsblock(central::gidschafkopf, {writeblock, readblock});
  auto g = sample();
  central::gameblock<central::TSchafkopfBlock>(*g).tricknumber = 3;
  central::gameblock<central::TDoppelkopfBlock>(*g).tricknumber = 2;

  const std::string file = saved(*g, central::gidschafkopf);
  const size_t blockat = fileoff + central::gsblockoffset;
  EXPECT_EQ(blockat, 68272u);
  // The span runs from 68272 to 182312, where the melds begin, so a larger block would push every
  // field behind it off its saved offset.
  EXPECT_EQ(central::gsblockbytes, 114040u);
  EXPECT_EQ(sys::ByteReader(file).i32(blockat + 10), 3);

  // Another game's block (none registered) leaves the span empty.
  const std::string other = saved(*g, central::giddoppelkopf);
  EXPECT_EQ(other.substr(blockat, central::gsblockbytes), std::string(central::gsblockbytes, '\0'));

  // Reading fills only the running game's block; the others stay as they were.
  auto back = std::make_unique<TGameState>();
  // 4 differs from the 2 in the saved state, so a block carried over from there would show.
  central::gameblock<central::TDoppelkopfBlock>(*back).tricknumber = 4;
  ASSERT_TRUE(central::readgamestate(sys::ByteReader(file), fileoff, *back, central::gidschafkopf));
  EXPECT_EQ(central::gameblock<central::TSchafkopfBlock>(*back).tricknumber, 3);
  EXPECT_EQ(central::gameblock<central::TDoppelkopfBlock>(*back).tricknumber, 4);

  EXPECT_THROW(central::registergsblock(18, {writeblock, readblock}), sys::RangeError);
}

TEST_F(Core, DamagedStateImageChangesNothing) {
  // The last case below needs readblock, whose limit of 4 refuses the 5.
  central::registergsblock(central::gidschafkopf, {writeblock, readblock});
  const std::string good = saved(*sample(), central::gidschafkopf);
  // The counts go just past their room: 167 for a set of 166 cells, 65 for a meld of 64, 41 for
  // the others' melds, where the sample's 40 is still read. In the card values the low byte is the
  // rank and the next the suit, so 0x0908 is rank 8 of suit 9.
  const struct {
    const char* what;
    size_t at;   // file offset of a 16-bit or 32-bit field
    int32_t value;
    bool wide;
  } damage[] = {
      {"selected set count", 64552 + 664, 167, false},
      // A card no deck holds would stop sorting and card points later with a range error.
      {"selected card of rank 0", 64552, 0x0300, false},
      {"selected card of suit 9", 64552, 0x0908, false},
      {"selected card of rank 15", 64552, 0x030F, false},
      {"menu copy set count", 66096 + 20 + 664, -1, false},
      {"meld count", 182312 + 3 * 260 + 256, 65, false},
      {"melds of the others", 197912 + 8, 41, true},
      {"work set count", 197960 + 664, 200, false},
      {"kept set count", 202304 + 7 * 794 + 664, 300, false},
      {"game block", 68272 + 10, 5, true},
  };
  for (const auto& d : damage) {
    std::string file = good;
    // Only the field's own two or four bytes are replaced, so its neighbours stay valid and the
    // refusal comes from this field alone.
    const std::string patch = [&] {
      sys::ByteWriter p(4);
      if (d.wide) p.i32(0, d.value); else p.i16(0, int16_t(d.value));
      return p.data().substr(0, d.wide ? 4 : 2);
    }();
    file.replace(d.at, patch.size(), patch);
    auto out = std::make_unique<TGameState>();
    // The sample holds 4 and 1234 in these fields, so a reader that wrote into the state before it
    // found the damage would be noticed.
    out->akspieler = 3;
    out->gamecount = 17;
    EXPECT_FALSE(central::readgamestate(sys::ByteReader(file), fileoff, *out, central::gidschafkopf)) << d.what;
    EXPECT_EQ(out->akspieler, 3) << d.what;
    EXPECT_EQ(out->gamecount, 17) << d.what;
  }

  // A short record is an error, not a partial read.
  auto out = std::make_unique<TGameState>();
  // This leaves 220512 bytes, which ends inside the name of the sixth seat record at 220296. That
  // record ends at 220554 and the file only at 220812, so cutting 258 bytes or fewer would not
  // reach it.
  const std::string shortfile = good.substr(0, filebytes - 300);
  EXPECT_THROW(central::readgamestate(sys::ByteReader(shortfile), fileoff, *out, central::gidschafkopf),
               sys::RangeError);
  // The writer meets the same end of the buffer and throws as well, rather than leaving a
  // shortened image behind as if it were complete.
  sys::ByteWriter small(filebytes - 300);
  EXPECT_THROW(central::writegamestate(small, fileoff, *sample(), 6), sys::RangeError);
}

}  // namespace
