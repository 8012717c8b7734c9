// The program killed during its shut-down: before each step, and between a file's complete
// temporary copy and its rename. Every file an earlier run wrote (highscores, the case base,
// the dialog states and the settings) must still be there and whole, and the next start must
// read them without a complaint.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "games/poker/clusterer.h"
#include "platform/sys/files.h"
#include "tests/shell/programrun.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// The files of the user folder the shut-down writes, by name, with their contents.
std::map<std::string, std::string> writtenfiles(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const bool kept = name == "hs.dat" || name == "brain.txt" || entry.path().extension() == ".dco";
    if (kept) out[name] = sys::read_file(entry.path().string()).value_or("");
  }
  return out;
}

// Records of a dialog-state file ("*|<dialog>|>|<element>|..." one ">|" an element).
size_t records(const std::string& dco) {
  size_t n = 0;
  for (size_t p = dco.find(">|"); p != std::string::npos; p = dco.find(">|", p + 2)) ++n;
  return n;
}

// The file as a complete write leaves it: the fixed sizes of the binary files, and a dialog
// state with its header and every element record of the first run's file.
bool whole(const std::string& name, const std::string& bytes, const std::string& first) {
  if (name == "hs.dat" || name == "brain.txt") return bytes.size() == first.size();
  const bool ended = bytes.back() == '|' || (bytes.size() > 9 && bytes[bytes.size() - 9] == '#');  // its check
  return bytes.rfind("*|", 0) == 0 && records(bytes) == records(first) && ended;
}

// A file as an older program wrote it, without its check: the next exit writes it anew (an
// unchanged file is not written at all, so the kill at its rename would never come).
void withoutcheck(const std::string& folder, const std::string& name) {
  const std::string path = folder + "/" + name;
  std::string bytes = sys::read_file(path).value_or("");
  if (name == "hs.dat") {
    // The check lies in the padding of entries 19 and 20 of the unused slot's last table.
    const size_t e19 = 18 * 6720 + 2 * 2240 + 18 * 112, e20 = e19 + 112;
    for (const size_t at : {e19 + 1, e19 + 2, e19 + 3, e20 + 1, e20 + 2, e20 + 3, e20 + 110}) bytes[at] = 0;
  } else if (name.ends_with(".dco") && bytes.back() != '|') {
    bytes.resize(bytes.size() - 9);
  } else if (name == "brain.txt" && bytes.size() == pokerki::brainbytes) {
    // The check lies in the case base's last slot, which an older file holds all zero.
    std::fill_n(bytes.begin() + (pokerki::caseslots - 1) * pokerki::situationbytes, pokerki::situationbytes, '\0');
  }
  ASSERT_TRUE(sys::write_file_atomic(path, bytes));
}

TEST(ShutDownKill, EveryFileWrittenBeforeStaysWholeWhereverTheProgramDies) {
  testsupport::TempDir home;
  const std::string frames = "ROVI_EXIT_AFTER_FRAMES=6 ";
  const programrun::Result first = programrun::run(home.path(), "", frames);
  ASSERT_EQ(first.status, 0) << first.out;
  const std::string folder = programrun::userfolder(home.path());
  const std::map<std::string, std::string> before = writtenfiles(folder);
  for (const char* name : {"hs.dat", "brain.txt", "kvxopt.dco", "kvxgraph.dco", "di_10.dco"})
    ASSERT_TRUE(before.count(name)) << name;
  EXPECT_EQ(before.at("hs.dat").size(), 127680u);

  // Before the dialog states, within them (the settings file waits for its rename), before
  // the highscores, at their rename, and at the rename of the case base, the last file.
  const std::vector<std::string> killpoints = {
      "ROVI_KILL_IN_SHUTDOWN=SAVEALL",   "ROVI_KILL_BEFORE_RENAME=/kvxopt.dco",
      "ROVI_KILL_IN_SHUTDOWN=SAVESETTZ", "ROVI_KILL_BEFORE_RENAME=/hs.dat",
      "ROVI_KILL_BEFORE_RENAME=/brain.txt",
  };
  for (const std::string& kill : killpoints) {
    withoutcheck(folder, "kvxopt.dco");
    withoutcheck(folder, "hs.dat");
    withoutcheck(folder, "brain.txt");
    const std::map<std::string, std::string> last = writtenfiles(folder);
    const programrun::Result r = programrun::run(home.path(), "", frames + kill);
    EXPECT_NE(r.status, 0) << kill << " did not stop the program\n" << r.out;
    // Every file is still there and whole: the version of the last run, or a complete new one.
    const std::map<std::string, std::string> after = writtenfiles(folder);
    for (const auto& [name, bytes] : before) {
      ASSERT_TRUE(after.count(name)) << kill << ": " << name << " is gone";
      const std::string& now = after.at(name);
      EXPECT_TRUE(now == last.at(name) || whole(name, now, bytes)) << kill << ": " << name << " is damaged";
    }
    // The file whose rename was cut off still holds the last run's contents.
    const std::string prefix = "ROVI_KILL_BEFORE_RENAME=/";
    if (kill.rfind(prefix, 0) == 0) {
      const std::string name = kill.substr(prefix.size());
      EXPECT_EQ(after.at(name), last.at(name)) << kill;
    }
  }
  // The next start reads them all without a complaint, and ends normally.
  const programrun::Result last = programrun::run(home.path(), "", frames);
  EXPECT_EQ(last.status, 0) << last.out;
  EXPECT_EQ(last.out.find("box:"), std::string::npos) << last.out;
  EXPECT_NE(last.out.find("screen: gamemenu=1"), std::string::npos) << last.out;
  for (const auto& [name, bytes] : writtenfiles(folder))
    EXPECT_TRUE(before.count(name) && whole(name, bytes, before.at(name))) << name;
}

}  // namespace
