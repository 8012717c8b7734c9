#include <gtest/gtest.h>

#include "platform/sys/binio.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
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
