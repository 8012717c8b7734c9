// The program's main block: the per-user files of a first and a later start, the installer
// switches, the write test of the error log and the single-instance guard, mostly by starting
// the program itself.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sys/files.h"
#include "platform/sys/instance.h"
#include "platform/sys/appshare.h"
#include "shell/entry.h"
#include "tests/shell/programrun.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> filesin(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

class Entry : public ::testing::Test {
 protected:
  void SetUp() override {
    oldhome = std::getenv("HOME");
    testsupport::use_home(home.path());
  }
  void TearDown() override { testsupport::use_home(oldhome); }
  testsupport::TempDir home;
  std::string oldhome;
};

TEST_F(Entry, FirstStartMakesBothFoldersAndCopiesExactlyTheFourDefaultFiles) {
  // The XDG data folder does not exist yet on a fresh system: it is made with its parents.
  ASSERT_FALSE(sys::dir_exists(home.path() + "/.local"));
  std::string messages;
  ASSERT_TRUE(Unit1::preparefiles(messages));
  EXPECT_EQ(messages, "");
  const std::string user = appshare::getappdatafolder();
  EXPECT_TRUE(sys::dir_exists(user));
  EXPECT_TRUE(sys::dir_exists(appshare::getsavefolder()));
  EXPECT_EQ(filesin(user), (std::set<std::string>{"errors.txt", "kvxopt.dco", "kvxgraph.dco", "hs.dat"}));
  EXPECT_EQ(sys::read_file(user + "/hs.dat"), sys::read_file(sys::data_folder() + "settings/hs.dat"));
  EXPECT_EQ(sys::read_file(user + "/kvxopt.dco"), sys::read_file(sys::data_folder() + "korvex/kvxopt.dco"));
}

TEST_F(Entry, LaterStartCopiesNothingAndKeepsEditedCopies) {
  std::string messages;
  ASSERT_TRUE(Unit1::preparefiles(messages));
  const std::string user = appshare::getappdatafolder();
  ASSERT_TRUE(sys::write_file_atomic(user + "/kvxopt.dco", "edited"));
  ASSERT_TRUE(sys::write_file_atomic(user + "/errors.txt", "old report\r\n"));
  fs::remove(user + "/kvxgraph.dco");
  ASSERT_TRUE(Unit1::preparefiles(messages));
  EXPECT_EQ(sys::read_file(user + "/kvxopt.dco"), "edited");
  EXPECT_EQ(sys::read_file(user + "/errors.txt"), "old report\r\n");
  // Only what is missing comes again.
  EXPECT_TRUE(sys::file_exists(user + "/kvxgraph.dco"));
  EXPECT_EQ(filesin(user).size(), 4u);
}

TEST_F(Entry, UnwritableErrorLogStopsTheStartWithTheAccessMessage) {
  // A folder where the log should be: opening it for writing fails however privileged.
  ASSERT_TRUE(sys::make_dirs(appshare::getappdatafolder() + "/errors.txt"));
  std::string messages;
  EXPECT_FALSE(Unit1::preparefiles(messages));
  EXPECT_EQ(messages, std::string(Unit1::kAccessError) + "\n");

  // The program itself ends non-zero before any window opens.
  const programrun::Result r = programrun::run(home.path(), "", "ROVI_EXIT_AFTER_FRAMES=2");
  EXPECT_NE(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Fehler: Dateizugriff verweigert."), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("hooks:"), std::string::npos) << r.out;
}

TEST_F(Entry, InstallerSwitchesEndAtOnceAndOnlyInExactCase) {
  testsupport::TempDir cwd;
  ASSERT_TRUE(sys::make_dirs(cwd.path() + "/data"));
  for (const char* sw : {"/install", "/uninstall"}) {
    const programrun::Result r = programrun::run(home.path(), sw, "ROVI_EXIT_AFTER_FRAMES=2", cwd.path());
    EXPECT_EQ(r.status, 0) << sw << r.out;
    EXPECT_EQ(r.out.find("hooks:"), std::string::npos) << sw << r.out;  // no window
  }
  // No settings value: no marker file, and nothing of the normal start ran.
  EXPECT_TRUE(fs::is_empty(cwd.path() + "/data"));
  EXPECT_FALSE(sys::dir_exists(programrun::userfolder(home.path())));

  // With the decoder's value set, its marker appears (and only its).
  ASSERT_TRUE(sys::make_dirs(programrun::userfolder(home.path())));
  ASSERT_TRUE(sys::write_file_atomic(programrun::userfolder(home.path()) + "/registry.txt",
                                     "HKLM\\SOFTWARE\\Classes\\CLSID\\{21336D1A-35E8-4169-A2EF-5D0AC2A37A97}"
                                     "\\InprocServer32\\ThreadingModel=Both\n"));
  EXPECT_EQ(programrun::run(home.path(), "/install", "", cwd.path()).status, 0);
  EXPECT_EQ(filesin(cwd.path() + "/data"), std::set<std::string>{"decoder.nui"});

  // Written in capitals it is no switch: the program starts.
  const programrun::Result r = programrun::run(home.path(), "/INSTALL", "ROVI_EXIT_AFTER_FRAMES=2", cwd.path());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("hooks:"), std::string::npos) << r.out;
}

TEST_F(Entry, SettingsValuesOfTheMachineAndTheirSubkeys) {
  const std::string user = appshare::getappdatafolder();
  ASSERT_TRUE(sys::make_dirs(user));
  ASSERT_TRUE(sys::write_file_atomic(user + "/registry.txt",
                                     "HKLM\\A\\B\\v=x\r\nHKLM\\A\\B\\empty=\r\nHKLM\\A\\B\\empty\\sub\\w=1\r\n"));
  EXPECT_EQ(Unit1::readhklmstring("\\A\\B", "v"), "x");
  EXPECT_EQ(Unit1::readhklmstring("\\A\\B", "empty"), "-");
  EXPECT_EQ(Unit1::readhklmstring("\\A\\B", "missing"), "");
  EXPECT_EQ(Unit1::readhklmstring("\\A", "B"), "-");  // no value B, but a key B below \A
  EXPECT_EQ(Unit1::readhklmstring("\\A", "C"), "");
}

// Whether somebody holds the lock of the user folder (tried without taking it for long).
bool lockheld(const std::string& folder) {
  const int fd = ::open((folder + "/" + sys::lockfilename).c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  if (!held) ::flock(fd, LOCK_UN);
  ::close(fd);
  return held;
}

TEST_F(Entry, SecondStartEndsAtOnceWhileTheFirstKeepsItsLockAndAStaleLockDoesNotBlock) {
  const std::string user = programrun::userfolder(home.path());
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home.path() + "/.local/share").c_str(), 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    setenv("ROVI_EXIT_AFTER_FRAMES", "1000000", 1);
    const int null = ::open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    const std::string prog = programrun::program();
    execl(prog.c_str(), prog.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  bool running = false;
  for (int i = 0; i < 600 && !running; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    running = lockheld(user);
  }
  ASSERT_TRUE(running);

  const programrun::Result second = programrun::run(home.path(), "", "ROVI_EXIT_AFTER_FRAMES=2");
  EXPECT_EQ(second.status, 0) << second.out;
  EXPECT_EQ(second.out.find("hooks:"), std::string::npos) << second.out;
  EXPECT_TRUE(lockheld(user));
  // The first copy was asked to come to the front (it takes the notice on its next frame).
  EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0);

  // A crash of the first copy leaves its lock file behind; the next start runs all the same.
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_TRUE(sys::file_exists(user + "/" + sys::lockfilename));
  const programrun::Result after = programrun::run(home.path(), "", "ROVI_EXIT_AFTER_FRAMES=2");
  EXPECT_EQ(after.status, 0) << after.out;
  EXPECT_NE(after.out.find("hooks:"), std::string::npos) << after.out;
}

}  // namespace

namespace {

// "--help" lists every switch the program reads and starts nothing: no window, no user folder.
TEST_F(Entry, HelpListsTheSwitchesAndStartsNothing) {
  const programrun::Result r = programrun::run(home.path(), "--help");
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* sw : {"--edition 18", "--developer", "--selfplay", "--games", "--seed", "--strength",
                         "--netplay host", "--netplay join", "--relay",
                         "schafkopf doppelkopf skat"}) {
    EXPECT_NE(r.out.find(sw), std::string::npos) << sw << "\n" << r.out;
  }
  EXPECT_FALSE(fs::exists(programrun::userfolder(home.path()))) << "--help made the user folder";
}

}  // namespace
