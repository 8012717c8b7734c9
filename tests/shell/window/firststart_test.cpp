// First starts on a real X display (run on Xvfb): a fresh user folder makes every
// start a first start, which runs the drawing-speed test on the window and then moves, sizes
// and maybe switches it. Three such starts run at once, so each measures on a busy machine;
// every one must bring its window onto the screen (the X server's map state, and the
// program's own report of its window flags) or end with its reason.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/shell/window/screen.h"

namespace {

std::string output(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r")) {
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// One of the program's windows is viewable on the X server (mapped, its parents mapped).
bool viewable(pid_t pid) {
  std::istringstream ids(output("xdotool search --pid " + std::to_string(pid)));
  std::string id;
  while (ids >> id)
    if (output("xwininfo -id " + id).find("Map State: IsViewable") != std::string::npos) return true;
  return false;
}

TEST(WindowFirstStart, EveryFirstStartOnABusyMachineShowsItsWindow) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  constexpr int kStarts = 3;
  std::vector<std::unique_ptr<windowtest::Session>> runs;
  for (int i = 0; i < kStarts; ++i) {
    runs.push_back(std::make_unique<windowtest::Session>());
    ASSERT_TRUE(runs.back()->program.started());
  }
  std::vector<bool> done(kStarts, false);
  std::vector<std::string> failures(kStarts);
  const auto start = std::chrono::steady_clock::now();
  int left = kStarts;
  while (left > 0) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(400)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    for (int i = 0; i < kStarts; ++i) {
      if (done[i]) continue;
      windowtest::Session& run = *runs[size_t(i)];
      if (run.program.ended()) {
        failures[size_t(i)] = "ended before its window was seen, status " + std::to_string(run.program.status());
        done[size_t(i)] = true;
        --left;
        continue;
      }
      // The report is written from the frame loop: the start-up is over.
      const std::optional<windowtest::Screen> s = windowtest::readscreen(run.dump);
      if (!s || !s->shown || !viewable(run.program.pid())) continue;
      done[size_t(i)] = true;
      --left;
    }
  }
  for (int i = 0; i < kStarts; ++i) {
    SCOPED_TRACE(testing::Message() << "start " << i + 1);
    EXPECT_TRUE(done[size_t(i)]) << "no window on the screen after 400 s";
    EXPECT_EQ(failures[size_t(i)], "");
    if (done[size_t(i)] && failures[size_t(i)].empty()) {
      const std::optional<windowtest::Screen> s = windowtest::readscreen(runs[size_t(i)]->dump);
      ASSERT_TRUE(s.has_value());
      EXPECT_GT(s->width, 0);
      EXPECT_GT(s->height, 0);
    }
  }
}

}  // namespace
