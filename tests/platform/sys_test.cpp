#include <gtest/gtest.h>

#include "platform/sys/binio.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/logfile.h"
#include "platform/sys/text.h"
#include "tests/support/tempdir.h"

namespace {

TEST(Text, Cp1252RoundTrip) {
  // ä ö ü ß € „ “ … in UTF-8 and their cp1252 bytes.
  const std::string utf8 = "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC\xE2\x80\x9E\xE2\x80\x9C\xE2\x80\xA6";
  const std::string cp = "\xE4\xF6\xFC\xDF\x80\x84\x93\x85";
  EXPECT_EQ(sys::utf8_to_cp1252(utf8), cp);
  EXPECT_EQ(sys::cp1252_to_utf8(cp), utf8);
  // Characters outside cp1252 and broken sequences become '?'.
  EXPECT_EQ(sys::utf8_to_cp1252("a\xE2\x98\x83" "b\xC3"), "a?b?");
  // Source literals are compiled to cp1252.
  EXPECT_EQ(std::string("Fuß"), "Fu\xDF");
}

TEST(Text, UpperAsciiLeavesOtherBytes) { EXPECT_EQ(sys::upper_ascii("schafkopf\xE4"), "SCHAFKOPF\xE4"); }

TEST(Binio, LittleEndianFieldsAndBounds) {
  sys::ByteWriter w(16);
  w.u16(0, 0x1234);
  w.i32(2, -2);
  w.shortstr(6, "Sepp", 5);
  EXPECT_EQ(w.data().substr(0, 6), std::string("\x34\x12\xFE\xFF\xFF\xFF", 6));
  sys::ByteReader r(w.data());
  EXPECT_EQ(r.u16(0), 0x1234);
  EXPECT_EQ(r.i32(2), -2);
  EXPECT_EQ(r.shortstr(6, 5), "Sepp");
  EXPECT_THROW(w.u32(14, 1), sys::RangeError);
  EXPECT_THROW(r.u32(13), sys::RangeError);
  // A length byte above the capacity is clamped.
  std::string bad(8, '\0');
  bad[0] = char(200);
  EXPECT_EQ(sys::ByteReader(bad).shortstr(0, 7).size(), 7u);
}

TEST(Files, AtomicWriteReplacesWholeFile) {
  testsupport::TempDir dir;
  const std::string f = dir.file("a.dat");
  ASSERT_TRUE(sys::write_file_atomic(f, "old contents"));
  ASSERT_TRUE(sys::write_file_atomic(f, "new"));
  EXPECT_EQ(*sys::read_file(f), "new");
  // A folder that cannot be written leaves the old file alone and says so.
  EXPECT_FALSE(sys::write_file_atomic(dir.file("missing/b.dat"), "x"));
  EXPECT_FALSE(sys::read_file(dir.file("missing/b.dat")));
  EXPECT_TRUE(sys::make_dirs(dir.file("x/y/z")));
  EXPECT_TRUE(sys::dir_exists(dir.file("x/y/z")));
}

// A report quoting a peer's record must not put its raw bytes into the log: every byte the
// log holds is a printable cp1252 character or a line break of the report's own.
TEST(Log, HoldsPrintableTextOnly) {
  std::string raw = "Datensatz: ";
  for (int b = 0; b < 256; ++b) raw += char(b);
  raw += "\r\nEnde";
  for (const bool keep : {false, true}) {
    const std::string t = sys::printable(raw, keep);
    EXPECT_EQ(t.size(), raw.size()) << keep;
    size_t breaks = 0;
    for (size_t i = 0; i < t.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(t[i]);
      if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
        ++breaks, ++i;
        continue;
      }
      EXPECT_TRUE(c >= 0x20 && c != 0x7f && c != 0x81 && c != 0x8d && c != 0x8f && c != 0x90 && c != 0x9d)
          << keep << " byte " << int(c);
    }
    EXPECT_EQ(breaks, keep ? 1u : 0u);
  }
  EXPECT_EQ(sys::printable("Gr\xfc\xdf Gott", false), "Gr\xfc\xdf Gott");
}

// The log never grows past its cap: the full file becomes the old copy and a new one starts.
TEST(Log, IsCappedAndRotated) {
  testsupport::TempDir dir;
  const std::string f = dir.file("errors.txt");
  const std::string line(100, 'x');
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(sys::appendlog(f, line + std::to_string(i % 10) + "\r\n", 1000));
  const auto now = sys::read_file(f), old = sys::read_file(dir.file("errors.old.txt"));
  ASSERT_TRUE(now && old);
  EXPECT_LE(now->size(), 1000u);
  EXPECT_LE(old->size(), 1000u);
  EXPECT_GT(old->size(), 800u);
  // The newest line is the last of the file.
  EXPECT_EQ(now->substr(now->size() - 4), "x9\r\n");
}

TEST(Files, DataFolderIsBesideTheProgram) {
  EXPECT_EQ(sys::data_folder().rfind(sys::program_folder(), 0), 0u);
  EXPECT_EQ(sys::data_folder().back(), '/');
}

TEST(Errors, CheckRange) {
  EXPECT_NO_THROW(sys::checkrange(166, 1, 166, "card"));
  EXPECT_THROW(sys::checkrange(167, 1, 166, "card"), sys::RangeError);
  EXPECT_THROW(sys::checkrange(0, 1, 166, "card"), sys::RangeError);
}

}  // namespace
