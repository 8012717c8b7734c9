// One copy at a time: the lock file in the user folder and the raise notice.
#include "platform/sys/instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sys/files.h"
#include "tests/support/tempdir.h"

namespace {

// Runs alreadyrunning in a separate process, as a second start of the program would.
int secondstart(const std::string& folder) {
  const pid_t pid = fork();
  if (pid == 0) {
    sys::forgetinstance_for_test();
    _exit(sys::alreadyrunning(folder) ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SingleInstance, ASecondStartFindsTheFirstAndAsksItToComeForward) {
  testsupport::TempDir dir;
  const std::string folder = dir.path() + "/user";
  EXPECT_FALSE(sys::alreadyrunning(folder));  // the first copy; the folder is made
  EXPECT_TRUE(sys::file_exists(folder + "/" + sys::lockfilename));
  EXPECT_FALSE(sys::raiserequested());

  EXPECT_EQ(secondstart(folder), 1);
  EXPECT_TRUE(sys::raiserequested());
  EXPECT_FALSE(sys::raiserequested());  // one notice, one raise

  // Once the first copy ends, the next start runs and a stale notice is not taken for a new one.
  sys::releaseinstance();
  ASSERT_TRUE(sys::write_file_atomic(folder + "/" + sys::raisefilename, "raise\n"));
  EXPECT_EQ(secondstart(folder), 0);
  EXPECT_FALSE(sys::alreadyrunning(folder));
  EXPECT_FALSE(sys::raiserequested());
  sys::releaseinstance();
}

}  // namespace
