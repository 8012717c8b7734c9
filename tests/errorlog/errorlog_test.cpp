// The error log: reports of exceptions through the framework's exception display, the
// recorded call stack and its resolution, socket errors, a log deleted while running, the
// pending stack kept per thread, and the hooks of std::terminate and of a fatal signal.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "framework/korvex.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/appshare.h"
#include "platform/sys/errorlog.h"

namespace {

std::string logpath() { return appshare::getappdatafolder() + "/errors.txt"; }

std::string logtext() { return sys::read_file(logpath()).value_or(""); }

class ErrorLog : public ::testing::Test {
 protected:
  void SetUp() override {
    exceptions::install();
    exceptions::reset_for_test();
    sys::make_dirs(appshare::getappdatafolder());
    std::filesystem::remove(logpath());
  }
  void TearDown() override { exceptions::reset_for_test(); }
};

__attribute__((noinline)) void throwrangeerror() { throw sys::RangeError("Range check error: stack = 21"); }

// The report the framework's exception display makes of an exception the program threw.
std::string reportthrown(korvex::TKVXApplication& app) {
  try {
    throwrangeerror();
  } catch (const std::exception& e) {
    app.onexception(e);
  }
  return logtext();
}

TEST_F(ErrorLog, ThrownExceptionAppendsTheLongReportAndTheShortTextEndsWithTheNotice) {
  korvex::TKVXApplication app;  // its constructor points the log at the user folder
  ASSERT_EQ(exceptions::logfile(), logpath());
  const std::string log = reportthrown(app);
  // Head line: program, date and time, tick count, 62 dashes; then type, message, the
  // address of the throw and the stack from the thrower's caller on.
  // The address of the throw, and the pending stack text right after it (which begins with
  // the same place, as the report has always been written).
  const std::string at = "Module errorlog_test\\.cpp Routine [^\r\n]*throwrangeerror[^\r\n]* Line 38 Find error: [0-9A-F]{8,}";
  const std::regex head(
      "^\r\n\r\nERROR IN test_errorlog [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]+ -{62}\r\n\r\n"
      "Type: sys::RangeError\r\nMessage: Range check error: stack = 21\r\n"
      "Error address: " + at + at + "\r\n\r\n"
      "call stack - 0 : Module errorlog_test\\.cpp Routine [^\r\n]*reportthrown[^\r\n]* Line [0-9]+ Find error: "
      "[0-9A-F]{8,}\r\n"
      "(call stack - [0-9]+ : Module [^\r\n]+\r\n)+\r\n\r\n$");
  EXPECT_TRUE(std::regex_match(log, head)) << log;
  EXPECT_TRUE(app.endunasked);
  // Nothing of the capture is left for the next report.
  EXPECT_EQ(exceptions::pendingstack(), "");
}

TEST_F(ErrorLog, ShortTextAndTwoReportsInARowDoNotRepeatTheStack) {
  exceptions::setlogfile(logpath());
  std::string first;
  try {
    throwrangeerror();
  } catch (const std::exception& e) {
    first = exceptions::errorreport(e, {});
  }
  EXPECT_TRUE(first.starts_with("Type: sys::RangeError\r\nMessage: Range check error: stack = 21\r\nError address: "
                                "Module errorlog_test.cpp Routine "))
      << first;
  EXPECT_TRUE(first.ends_with("\r\n\r\nDebug information written to errors.txt")) << first;

  // An exception nobody threw: no address, and the stack is that of the handling path.
  const std::runtime_error made("made, not thrown");
  const std::string second = exceptions::errorreport(made, {});
  EXPECT_EQ(second, "Type: std::runtime_error\r\nMessage: made, not thrown\r\n");
  exceptions::capturestack();
  const std::string third = exceptions::errorreport(made, "more");
  EXPECT_EQ(third, "Type: std::runtime_error\r\nMessage: made, not thrown\r\n\r\n\r\nDebug information written to errors.txt");
  const std::string log = logtext();
  EXPECT_EQ(log.find("throwrangeerror", log.find("ERROR IN", 10)), std::string::npos) << log;
  EXPECT_NE(log.find("Additional: \r\nmore\r\n\r\n"), std::string::npos) << log;
}

TEST_F(ErrorLog, SocketErrorsWriteNothing) {
  korvex::TKVXApplication app;
  const std::string before = logtext();
  try {
    throw sys::SocketError("connection reset");
  } catch (const std::exception& e) {
    EXPECT_EQ(exceptions::errorreport(e, {}), "");
    app.onexception(e);
  }
  EXPECT_EQ(logtext(), before);
  EXPECT_FALSE(app.endunasked);
}

TEST_F(ErrorLog, LogDeletedWhileRunningIsMadeAgain) {
  exceptions::setlogfile(logpath());
  ASSERT_TRUE(sys::file_exists(logpath()));
  std::filesystem::remove(logpath());
  exceptions::errorreport(std::logic_error("again"), {});
  EXPECT_NE(logtext().find("Message: again"), std::string::npos);
}

TEST_F(ErrorLog, NoLogFileMeansReportsAreBuiltButNotWritten) {
  exceptions::setlogfile(appshare::getappdatafolder() + "/missing/folder/errors.txt");
  EXPECT_FALSE(exceptions::logging());
  EXPECT_EQ(exceptions::errorreport(std::logic_error("x"), {}), "Type: std::logic_error\r\nMessage: x\r\n");
}

__attribute__((noinline)) int deepchain(int depth, MemCheck::TCallStack& stack) {
  if (depth == 0) {
    MemCheck::fillcallstack(stack, 0);
    return 0;
  }
  return deepchain(depth - 1, stack) + 1;
}

TEST_F(ErrorLog, CallStackHoldsAtMost33EntriesAndSkipsWhatDoesNotResolve) {
  MemCheck::TCallStack deep{};
  EXPECT_EQ(deepchain(60, deep), 60);
  EXPECT_EQ(std::count(deep.begin(), deep.end(), 0u), 0);  // exactly 33 entries
  EXPECT_EQ(MemCheck::addresstext(deep[5]).find("Module errorlog_test.cpp Routine "), 0u);

  // Entries 0 and 2 lie in no loaded file: the section keeps the numbers 1 and 3.
  MemCheck::TCallStack some{};
  some = {16, deep[1], 32, deep[2]};
  const std::string text = MemCheck::callstacktext(some);
  EXPECT_EQ(text.find("call stack - 1 : Module "), 0u) << text;
  EXPECT_NE(text.find("\r\ncall stack - 3 : Module "), std::string::npos) << text;
  EXPECT_EQ(text.find("call stack - 0"), std::string::npos);
  EXPECT_EQ(MemCheck::addresstext(16), "");
}

TEST_F(ErrorLog, PendingStackIsKeptPerThread) {
  try {
    throwrangeerror();
  } catch (const std::exception&) {
  }
  const std::string mine = exceptions::pendingstack();
  ASSERT_NE(mine.find("throwrangeerror"), std::string::npos);
  std::thread other([] {
    try {
      throw std::runtime_error("elsewhere");
    } catch (const std::exception&) {
    }
  });
  other.join();
  EXPECT_EQ(exceptions::pendingstack(), mine);
}

// Runs `crash` in a child process whose log is errors.txt; answers how the child ended.
template <class F>
int inchild(F crash) {
  const pid_t child = fork();
  if (child == 0) {
    exceptions::setlogfile(logpath());
    crash();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

__attribute__((noinline)) void deliberatecrash() {
  // Not null itself (the sanitizer would stop that first), but no page is there.
  volatile uintptr_t where = 16;  // read at run time, so the compiler sees no fixed address
  volatile int* nowhere = reinterpret_cast<volatile int*>(where);
  *nowhere = 1;
}

TEST_F(ErrorLog, FatalSignalLeavesAReadableReportWithFunctionNames) {
  const int status = inchild([] { deliberatecrash(); });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  const std::string log = logtext();
  EXPECT_NE(log.find("Type: Fatal signal\r\nMessage: SIGSEGV"), std::string::npos) << log;
  EXPECT_NE(log.find("Error address: Module errorlog_test.cpp Routine "), std::string::npos) << log;
  EXPECT_NE(log.find("deliberatecrash"), std::string::npos) << log;
  EXPECT_NE(log.find("call stack - 1 : "), std::string::npos) << log;
}

TEST_F(ErrorLog, UncaughtExceptionIsReportedByTheTerminateHook) {
  // Out of a function that may not throw: nothing catches it.
  const int status = inchild([]() noexcept { throwrangeerror(); });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  const std::string log = logtext();
  EXPECT_NE(log.find("Type: sys::RangeError\r\nMessage: Range check error: stack = 21\r\nAdditional: \r\n"
                     "std::terminate\r\n\r\nError address: Module errorlog_test.cpp Routine "),
            std::string::npos)
      << log;
  // One report: the abort that follows writes none of its own.
  EXPECT_EQ(log.find("ERROR IN", log.find("ERROR IN") + 1), std::string::npos) << log;
}

}  // namespace
