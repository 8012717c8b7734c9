// main() of every test executable: the process gets a home folder of its own, so no test
// reads or writes the real user's files, and the edition is the one the program runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sys/files.h"
#include "platform/sys/appshare.h"
#include "tests/support/tempdir.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Real GL with no X server, and an audio device with no sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  appshare::edition = 6;
  sys::init_args(1, argv);
  testsupport::TempDir home;
  testsupport::use_home(home.path());
  return RUN_ALL_TESTS();
}
