// The wave file reader: what it accepts, why it rejects, and that no header can break it.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/soundout.h"
#include "tests/core/soundfixtures.h"

namespace {

using soundout::WaveFile;
using soundout::WaveReason;
using soundtest::Wave;

// Checks the wave reader on files built in memory from a default wave that each test alters before
// turning it into bytes. A table of single changes pairs each variant with the expected answer and
// reason, and runs it both from disk and from memory. Further tests pin down the chunk search
// limit, the data bounds, reuse of one reader after failures, and randomly damaged headers. The
// answer and the reason are separate expectations, because a file without a format chunk is
// refused with the reason none.
struct Case {
  const char* what;
  std::function<void(Wave&)> change;
  bool ok;
  WaveReason reason;
};

class WaveReader : public testing::Test {
 protected:
  // Each call replaces the same t.wav, so a path returned earlier leads to the newest bytes.
  std::string write(const std::string& bytes) {
    const std::string path = dir.file("t.wav");
    sys::write_file_atomic(path, bytes);
    return path;
  }
  testsupport::TempDir dir;
};

TEST_F(WaveReader, AcceptsPlainPcmAndRejectsEverythingElseWithItsReason) {
  const Case cases[] = {
      {"16-bit mono", [](Wave&) {}, true, WaveReason::none},
      {"8-bit stereo", [](Wave& w) { w.bits = 8, w.channels = 2; }, true, WaveReason::none},
      {"format block of 18 bytes", [](Wave& w) { w.fmtsize = 18; }, true, WaveReason::none},
      {"odd-sized chunk before the data", [](Wave& w) { w.before = soundtest::chunk("LIST", std::string("abc\0", 4), 3); }, true,
       WaveReason::none},
      {"bytes per second below the rate (no division by zero)", [](Wave& w) { w.bytespersec = 1; }, true,
       WaveReason::none},
      {"RIFF size one too big", [](Wave& w) { w.riffdelta = 1; }, false, WaveReason::badformat},
      {"RIFF size one too small", [](Wave& w) { w.riffdelta = -1; }, false, WaveReason::badformat},
      {"not RIFF", [](Wave& w) { w.riff = "RIFX"; }, false, WaveReason::notriff},
      {"not WAVE", [](Wave& w) { w.wave = "AVI "; }, false, WaveReason::notwave},
      {"ADPCM", [](Wave& w) { w.tag = 2, w.bits = 4, w.blockalign = 256, w.before = soundtest::chunk("fact", std::string("\x64\0\0\0", 4), 4); },
       false, WaveReason::adpcm},
      {"float samples", [](Wave& w) { w.tag = 3, w.bits = 32; }, false, WaveReason::badformat},
      {"no channel", [](Wave& w) { w.channels = 0, w.blockalign = 2; }, false, WaveReason::badformat},
      {"three channels", [](Wave& w) { w.channels = 3; }, false, WaveReason::badformat},
      {"12 bits", [](Wave& w) { w.bits = 12, w.blockalign = 2; }, false, WaveReason::badformat},
      {"24 bits", [](Wave& w) { w.bits = 24; }, false, WaveReason::badformat},
      {"rate 0", [](Wave& w) { w.rate = 0; }, false, WaveReason::badformat},
      // The device resamples to its own rate: a rate of 1 would make a small file huge.
      {"rate 1", [](Wave& w) { w.rate = 1; }, false, WaveReason::badformat},
      {"rate 7999", [](Wave& w) { w.rate = 7999; }, false, WaveReason::badformat},
      {"rate 8000", [](Wave& w) { w.rate = 8000; }, true, WaveReason::none},
      {"rate 192000", [](Wave& w) { w.rate = 192000; }, true, WaveReason::none},
      {"rate 192001", [](Wave& w) { w.rate = 192001; }, false, WaveReason::badformat},
      {"stereo with the block of a mono frame", [](Wave& w) { w.channels = 2, w.bits = 8, w.blockalign = 1; }, false, WaveReason::badformat},
      {"block align not channels x bits / 8", [](Wave& w) { w.blockalign = 4; }, false, WaveReason::badformat},
      {"no format chunk", [](Wave& w) { w.withfmt = false; }, false, WaveReason::none},
      {"empty data chunk", [](Wave& w) { w.frames = 0; }, false, WaveReason::empty},
      {"chunk running past the end", [](Wave& w) { w.before = soundtest::chunk("junk", "", 5000); }, false,
       WaveReason::unreadable},
  };
  for (const Case& c : cases) {
    // A fresh wave and fresh readers for each row keep one row's change or reason from leaking
    // into the next.
    Wave w;
    c.change(w);
    WaveFile f;
    EXPECT_EQ(f.open(write(w.bytes())), c.ok) << c.what;
    EXPECT_EQ(f.reason(), c.reason) << c.what;
    // Bytes already in memory are read the same way.
    WaveFile m;
    EXPECT_EQ(m.openbytes(w.bytes()), c.ok) << c.what;
    EXPECT_EQ(m.reason(), c.reason) << c.what;
  }
}

TEST_F(WaveReader, SearchForTheDataStopsWhenASkipLandsOnByte2048) {
  // header 12 + fmt 24 = 36; a chunk of 8 + n ending at 2048 hides the data behind it.
  Wave w;
  // 36 + 8 + 2004 = 2048, so the data chunk would begin exactly where the search gives up.
  w.before = soundtest::chunk("junk", std::string(2004, '\0'), 2004);
  WaveFile f;
  EXPECT_FALSE(f.open(write(w.bytes())));
  // Two bytes more end the chunk at 2050, and the data is found again: landing on 2048 matters,
  // not the distance. The size stays even, so no pad byte shifts the sum.
  w.before = soundtest::chunk("junk", std::string(2006, '\0'), 2006);
  EXPECT_TRUE(f.open(write(w.bytes())));
}

TEST_F(WaveReader, ReadsTheDataAndTakesNoMoreThanTheFileHolds) {
  Wave w;
  w.frames = 50;
  w.datasizefield = 100000;  // promises far more than is there
  WaveFile f;
  ASSERT_TRUE(f.open(write(w.bytes())));
  // RIFF header 12, format chunk 24 and the data chunk's own header 8 make 44.
  EXPECT_EQ(f.dataoffset(), 44u);
  // 50 mono frames of 2 bytes are there, so the promised 100000 is cut down to 100.
  EXPECT_EQ(f.datasize(), 100u);
  EXPECT_EQ(f.samplecount(), 50u);
  std::vector<uint8_t> got(200, 0);
  EXPECT_EQ(f.read(got.data(), 200), 100u);
  EXPECT_EQ(got[0], 0x11);
  // The payload counts up from 0x11, so the last byte shows that the read began at the data and
  // kept its order.
  EXPECT_EQ(got[99], static_cast<uint8_t>(0x11 + 99));

  // A stereo 16-bit file whose data ends in half a frame: only whole frames count.
  Wave s;
  s.channels = 2;
  s.frames = 10;
  std::string bytes = s.bytes();
  // Ten frames of 4 bytes are 40; without 3 bytes 37 remain, which is 9 whole frames or 36 bytes.
  bytes.resize(bytes.size() - 3);
  // The RIFF size counts what follows the first 8 bytes. It must match the shortened file, or the
  // reader answers badformat before it looks at the frames.
  const uint32_t riff = static_cast<uint32_t>(bytes.size() - 8);
  // The size is stored low byte first in bytes 4 to 7.
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xFF);
  ASSERT_TRUE(f.open(write(bytes)));
  EXPECT_EQ(f.datasize(), 36u);
  EXPECT_EQ(f.samplecount(), 9u);
}

TEST_F(WaveReader, MissingAndEmptyFiles) {
  // One reader serves all the attempts, so each failed open must replace the reason left by the
  // one before.
  WaveFile f;
  EXPECT_FALSE(f.open(dir.file("none.wav")));
  EXPECT_EQ(f.reason(), WaveReason::unreadable);
  EXPECT_FALSE(f.open(write("")));
  EXPECT_EQ(f.reason(), WaveReason::empty);
  EXPECT_FALSE(f.open(write("RIFF")));
  EXPECT_EQ(f.reason(), WaveReason::unreadable);
  // The file ends inside the format chunk.
  std::string cut = Wave{}.bytes().substr(0, 26);
  // 26 - 8 = 18 makes the RIFF size agree with the cut file. The format body starts at byte 20 and
  // needs 16 bytes, but only 6 are left.
  cut[4] = 18, cut[5] = cut[6] = cut[7] = 0;
  EXPECT_FALSE(f.open(write(cut)));
  EXPECT_EQ(f.reason(), WaveReason::unreadable);
}

// Thousands of damaged headers: whatever the reader answers, it stays inside the file and
// what it accepts is plain PCM with consistent numbers.
TEST_F(WaveReader, CraftedHeadersCannotCrashIt) {
  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 rng(1301);
  const std::string good = Wave{}.bytes();
  for (int round = 0; round < 1500; ++round) {
    std::string bytes = good;
    const int flips = 1 + static_cast<int>(rng() % 6);
    // The first 48 bytes are the 44 header bytes and the first 4 of the data. Two hits may fall on
    // one byte, so fewer bytes than drawn may change.
    for (int i = 0; i < flips; ++i) bytes[rng() % 48] = static_cast<char>(rng());
    // About one round in four is also cut to a random shorter length, possibly to nothing.
    if (rng() % 4 == 0) bytes.resize(rng() % bytes.size());
    if (rng() % 8 == 0) {
      // a correct RIFF size, so the damage reaches the chunks
      const uint32_t riff = bytes.size() >= 8 ? static_cast<uint32_t>(bytes.size() - 8) : 0;
      // A file under 8 bytes has no complete size field, so it is left as it is.
      for (int i = 0; i < 4 && bytes.size() >= 8; ++i) bytes[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xFF);
    }
    WaveFile f;
    // A refusal is a valid answer to damage; only accepted files have numbers to check.
    if (!f.open(write(bytes))) continue;
    const auto& fmt = f.format();
    ASSERT_EQ(fmt.tag, 1);
    ASSERT_TRUE(fmt.channels == 1 || fmt.channels == 2);
    ASSERT_TRUE(fmt.bits == 8 || fmt.bits == 16);
    ASSERT_GE(fmt.rate, soundout::minrate);
    ASSERT_LE(fmt.rate, soundout::maxrate);
    // The sum is taken in 64 bits so that a large offset and size cannot wrap round and pass as
    // small.
    ASSERT_LE(uint64_t{f.dataoffset()} + f.datasize(), bytes.size());
    ASSERT_EQ(f.datasize() % fmt.blockalign, 0u);
    std::vector<uint8_t> data(f.datasize());
    ASSERT_EQ(f.read(data.data(), f.datasize()), f.datasize());
  }
}

}  // namespace
