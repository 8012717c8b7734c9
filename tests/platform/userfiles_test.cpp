// The file layer's care of the player's files: writes only of changed content, a file kept
// aside under a dated name, the temporary files of a stopped run removed, the check sum, and
// the full-disk hook that lets a write fail as a full disk does.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>
#include <filesystem>

#include "platform/sys/checksum.h"
#include "platform/sys/files.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment value for the life of the object.
class EnvValue {
 public:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals. A
  // value already set is overwritten.
  EnvValue(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
  // The variable is removed, not put back to an earlier value, so two objects for the same name
  // must not overlap in time.
  ~EnvValue() { unsetenv(name_); }
  EnvValue(const EnvValue&) = delete;
  EnvValue& operator=(const EnvValue&) = delete;

 private:
  const char* name_;
};

std::vector<std::string> names(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  // A directory is listed in no fixed order; sorting makes the result comparable. The order is by
  // bytes, so capitals come before small letters.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(UserFiles, AnUnchangedFileIsNotWrittenAgain) {
  testsupport::TempDir dir;
  const std::string f = dir.file("hs.dat");
  ASSERT_TRUE(sys::write_file_atomic(f, "alt"));
  const auto stamp = fs::last_write_time(f);
  // The time is set back an hour because a second write right after the first could get the same
  // stamp and go unnoticed.
  fs::last_write_time(f, stamp - std::chrono::hours(1));
  ASSERT_TRUE(sys::write_file_if_changed(f, "alt"));
  EXPECT_EQ(fs::last_write_time(f), stamp - std::chrono::hours(1)) << "the same bytes: the file stays untouched";
  ASSERT_TRUE(sys::write_file_if_changed(f, "neu"));
  // A file that cannot be read counts as empty here, so the check fails plainly instead of reading
  // an empty optional.
  EXPECT_EQ(sys::read_file(f).value_or(""), "neu");
}

TEST(UserFiles, AFileIsKeptAsideUnderADatedNameThatNeverOverwrites) {
  testsupport::TempDir dir;
  const std::string f = dir.file("kvxopt.dco");
  ASSERT_TRUE(sys::write_file_atomic(f, "erste"));
  const std::string first = sys::keep_aside(f);
  ASSERT_FALSE(first.empty());
  // The file is moved, not copied: its old name is free for a new one.
  EXPECT_FALSE(sys::file_exists(f));
  EXPECT_NE(first.find("kvxopt.dco.damaged-20"), std::string::npos) << first;
  EXPECT_EQ(sys::read_file(first).value_or(""), "erste");
  // A second damaged copy on the same day keeps the first.
  ASSERT_TRUE(sys::write_file_atomic(f, "zweite"));
  const std::string second = sys::keep_aside(f);
  // The name is already taken, so a counter is added to it, and neither copy is lost.
  EXPECT_EQ(second, first + "-2");
  EXPECT_EQ(sys::read_file(first).value_or(""), "erste");
  EXPECT_EQ(sys::read_file(second).value_or(""), "zweite");
  // With no file to move the result is an empty name, which is how a caller sees that nothing was
  // kept.
  EXPECT_EQ(sys::keep_aside(dir.file("fehlt")), "");
}

TEST(UserFiles, TheTemporaryFilesOfAStoppedRunAreRemovedAndNothingElse) {
  testsupport::TempDir dir;
  // Three names must go: two with .tmp and exactly six letters or digits at the end, and the one
  // ending in .tmpsave. The near misses stay: nothing after .tmp, seven characters, five
  // characters, and a dash among them.
  for (const char* n : {"hs.dat.tmpAb12Cd", "kvxopt.dco.tmpzzzzzz", "Sepp.shk.tmpsave", "hs.dat", "a.tmp",
                        "b.tmpABCDEFG", "c.tmp12345", "Sepp.shk", "notes.tmp-1234"})
    ASSERT_TRUE(sys::write_file_atomic(dir.file(n), "x"));
  EXPECT_EQ(sys::remove_leftover_temps(dir.path()), 3);
  EXPECT_EQ(names(dir.path()),
            (std::vector<std::string>{"Sepp.shk", "a.tmp", "b.tmpABCDEFG", "c.tmp12345", "hs.dat", "notes.tmp-1234"}));
}

TEST(UserFiles, AFullDiskKeepsTheOldFileAndLeavesNoTemporaryOne) {
  testsupport::TempDir dir;
  const std::string f = dir.file("kvxgraph.dco"), g = dir.file("hs.dat");
  ASSERT_TRUE(sys::write_file_atomic(f, "alt"));
  {
    // The value is a list of bare file names parted by colons, matched whatever folder the file is
    // in. The block ends the setting before the next one begins.
    const EnvValue full("ROVI_NO_SPACE", "kvxgraph.dco:brain.txt");
    EXPECT_FALSE(sys::write_file_atomic(f, std::string(5000, 'n')));
    EXPECT_FALSE(sys::append_file(dir.file("brain.txt"), "x"));
    EXPECT_TRUE(sys::write_file_atomic(g, "frei")) << "only the named files meet a full disk";
  }
  EXPECT_EQ(sys::read_file(f).value_or(""), "alt");
  // The failed append must not leave an empty brain.txt behind, and the failed write no temporary
  // file; only the old file and the one written freely remain.
  EXPECT_EQ(names(dir.path()), (std::vector<std::string>{"hs.dat", "kvxgraph.dco"}));
  // A star stands for every file, so the name that was spared above now fails too.
  const EnvValue all("ROVI_NO_SPACE", "*");
  EXPECT_FALSE(sys::write_file_atomic(g, "voll"));
  EXPECT_EQ(sys::read_file(g).value_or(""), "frei");
}

TEST(UserFiles, TheCheckSumIsCrc32) {
  EXPECT_EQ(sys::crc32("123456789"), 0xCBF43926u);  // the standard check value
  EXPECT_EQ(sys::crc32(""), 0u);
  EXPECT_EQ(sys::hex32(0xCBF43926u), "CBF43926");
  uint32_t v = 0;
  // Small letters are read as well, though hex32 writes capitals.
  EXPECT_TRUE(sys::parsehex32("cbf43926", v));
  EXPECT_EQ(v, 0xCBF43926u);
  // Exactly eight hex digits are required: seven, nine, a letter beyond F and an empty text are
  // each refused.
  for (const char* bad : {"CBF4392", "CBF439261", "CBF4392G", ""}) EXPECT_FALSE(sys::parsehex32(bad, v)) << bad;
}

}  // namespace
