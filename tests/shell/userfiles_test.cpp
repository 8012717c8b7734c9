// The player's files through the program's own start and exit: damaged, empty, random and
// unreadable files of every kind the user folder holds are kept aside under a dated name and
// the player is told once; the temporary files of a stopped run are removed at start; a full
// disk at exit keeps what could be written, says what could not and ends normally; a file
// whose content did not change is not written again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "platform/sys/files.h"
#include "tests/shell/programrun.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

const std::string kFrames = "ROVI_EXIT_AFTER_FRAMES=6 ";

std::string randombytes(size_t n, uint32_t seed) {
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
  return out;
}

// The kept-aside copy of `name` in `folder`, or empty.
std::string keptcopy(const std::string& folder, const std::string& name) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().starts_with(name + ".damaged-")) return e.path().string();
  return {};
}

TEST(UserFiles, DamagedFilesAreKeptAsideToldOnceAndAFullDiskEndsNormally) {
  testsupport::TempDir home;
  const programrun::Result first = programrun::run(home.path(), "", kFrames);
  ASSERT_EQ(first.status, 0) << first.out;
  const std::string folder = programrun::userfolder(home.path());
  const std::string hs = *sys::read_file(folder + "/hs.dat"), dco = *sys::read_file(folder + "/di_10.dco");
  std::string flipped = dco;
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == '1' ? '0' : '1';
  // One damage of each kind, over the kinds of files the folder holds.
  const std::map<std::string, std::string> damaged = {
      {"hs.dat", randombytes(hs.size(), 5)},                  // random, of the right size
      {"kvxopt.dco", sys::read_file(folder + "/kvxopt.dco")->substr(0, 300)},  // half a file
      {"kvxgraph.dco", std::string(400, '\0')},              // zero-filled
      {"di_10.dco", flipped},                                 // one byte changed
      {"brain.txt", ""},                                      // empty
  };
  for (const auto& [name, bytes] : damaged) ASSERT_TRUE(sys::write_file_atomic(folder + "/" + name, bytes));
  fs::remove(folder + "/di_11.dco");
  fs::create_directory(folder + "/di_11.dco");  // there, but no file that can be read
  // Temporary files of a run stopped in the middle of its writes.
  ASSERT_TRUE(sys::write_file_atomic(folder + "/hs.dat.tmpAb12Cd", "halb"));
  ASSERT_TRUE(sys::write_file_atomic(folder + "/kvxopt.dco.tmpXyZ789", "halb"));
  // A file nobody changes keeps its time.
  const auto old = fs::last_write_time(folder + "/di_12.dco") - std::chrono::hours(3);
  fs::last_write_time(folder + "/di_12.dco", old);

  // The disk is full for the highscores at exit.
  const programrun::Result second = programrun::run(home.path(), "", kFrames + "ROVI_NO_SPACE=/hs.dat");
  EXPECT_EQ(second.status, 0) << second.out;
  EXPECT_EQ(second.out.find("unit1.onclose"), std::string::npos) << second.out;
  // Told once on screen, every file named with the name it was kept as.
  const size_t box = second.out.find("box: title=Einstellungen");
  ASSERT_NE(box, std::string::npos) << second.out;
  const std::string line = second.out.substr(box, second.out.find('\n', box) - box);
  // The box's lines differ only by its buttons as they are laid out: one notice.
  const std::string text = line.substr(0, line.find(" button="));
  for (size_t at = second.out.find("box: title=Einstellungen", box + 1); at != std::string::npos;
       at = second.out.find("box: title=Einstellungen", at + 1))
    EXPECT_EQ(second.out.compare(at, text.size(), text), 0) << second.out;
  for (const auto& [name, bytes] : damaged) {
    EXPECT_NE(line.find(name + " (" + name + ".damaged-20"), std::string::npos) << name << "\n" << line;
    const std::string kept = keptcopy(folder, name);
    ASSERT_FALSE(kept.empty()) << name;
    EXPECT_EQ(sys::read_file(kept), bytes) << name << " is kept whole";
  }
  EXPECT_NE(line.find("di_11.dco (di_11.dco.damaged-20"), std::string::npos) << line;
  EXPECT_FALSE(sys::file_exists(folder + "/hs.dat.tmpAb12Cd"));
  EXPECT_FALSE(sys::file_exists(folder + "/kvxopt.dco.tmpXyZ789"));
  // The full disk: the highscores are named, everything else was written.
  EXPECT_NE(second.out.find("Nicht gespeichert werden konnten"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("hs.dat"), std::string::npos);
  EXPECT_FALSE(sys::file_exists(folder + "/hs.dat"));
  for (const char* name : {"kvxopt.dco", "kvxgraph.dco", "di_10.dco", "di_11.dco", "brain.txt"})
    EXPECT_TRUE(sys::file_exists(folder + "/" + name)) << name << " was written at exit";
  EXPECT_EQ(fs::last_write_time(folder + "/di_12.dco"), old) << "an unchanged file is not written";

  // The next start reads everything without a word, and tells nothing again.
  const programrun::Result third = programrun::run(home.path(), "", kFrames);
  EXPECT_EQ(third.status, 0) << third.out;
  EXPECT_EQ(third.out.find("box:"), std::string::npos) << third.out;
  EXPECT_NE(third.out.find("screen: gamemenu=1"), std::string::npos) << third.out;
}

}  // namespace
