// The program itself: a smoke run opens the window, runs frames and closes in order.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sys/files.h"

namespace {

TEST(Program, SmokeRunOpensRunsFramesAndCloses) {
  const std::string program = sys::program_folder() + "schafkopf";
  ASSERT_TRUE(sys::file_exists(program));
  // A later start of the installation: the settings file in the Schafkopf edition's user
  // folder no longer carries the first-run marker (the first-run test has tests of its own).
  const auto shipped = sys::read_file(sys::data_folder() + "korvex/kvxopt.dco");
  ASSERT_TRUE(shipped);
  std::string later = *shipped;
  const size_t marker = later.find("|first|");
  ASSERT_NE(marker, std::string::npos);
  later.replace(marker, 7, "|second|");
  // Without the file's check (which the change would break) it reads as an older program's file.
  if (later.size() > 9 && later[later.size() - 9] == '#') later.resize(later.size() - 9);
  const std::string user = std::string(std::getenv("XDG_DATA_HOME")) + "/ROVIVUD274";
  ASSERT_TRUE(sys::make_dirs(user));
  ASSERT_TRUE(sys::write_file_atomic(user + "/kvxopt.dco", later));
  // Offscreen video and a fresh home come from the test's environment.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 ROVI_EXIT_AFTER_FRAMES=4 '" + program + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  std::array<char, 256> buf{};
  while (fgets(buf.data(), buf.size(), pipe)) out += buf.data();
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << out;
  // Start-up begins (-7), textures (-4), start-up done (-1), the first layout (-22), four
  // frames (-2), shut-down (-5); the overlay's elements get leave calls (-14) on every hit
  // test, which are left out here.
  std::string hooks = out;
  for (size_t at; (at = hooks.find(" -14")) != std::string::npos;) hooks.erase(at, 4);
  EXPECT_NE(hooks.find("hooks: -7 -4 -1 -22 -2*4 -5"), std::string::npos) << out;
}

}  // namespace
