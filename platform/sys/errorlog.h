#pragma once
// The program's error log "errors.txt" in the user folder.
//
// When an exception reaches the framework's exception display, a long report (type,
// message, where it happened and the call stack) is appended to the log and a short text is
// handed back for the message box. Hooks record the call stack early: at every throw of the
// program's own code, at std::terminate and at a fatal signal (SIGSEGV, SIGABRT, SIGFPE,
// SIGBUS, SIGILL; written with async-signal-safe calls only, then the program ends as before).
// Socket errors are never reported.
#include <array>
#include <cstdint>
#include <exception>
#include <string>

namespace MemCheck {

// A call stack: up to 33 code addresses, the first zero ends it.
constexpr int kStackEntries = 33;
using TCallStack = std::array<uintptr_t, kStackEntries>;

// "Module <source file> Routine <name> Line <n> Find error: <offset>" for one code address;
// without debug information the module is the program or library file and the line is left
// out; empty for an address that lies in no loaded file.
std::string addresstext(uintptr_t address);
// Zeroes the stack, then records the addresses inside the calls of the frames above, leaving
// out `skip` frames (frame 0 is fillcallstack itself).
void fillcallstack(TCallStack& stack, int skip);
// One line "call stack - <index> : <text>\r\n" for each entry that resolves.
std::string callstacktext(const TCallStack& stack);
// Reads the program's debug information (once; addresstext calls it).
void loaddebuginfo();

}  // namespace MemCheck

namespace exceptions {

// Installs the hooks (throw capture, std::terminate, fatal signals). Once, early in the run.
void install();
// Starts reading the debug information in a thread of its own, once, where the hooks are
// installed: the window's loop calls it two seconds into the run. Started earlier, the reading
// held up the start-up, as it holds the dynamic loader's lock while it reads the libraries'
// tables and the start-up loads libraries (sound, OpenGL).
void readdebuginfo();
// Points the log at `path`, creating the file when missing. Logging stays off when that fails.
void setlogfile(const std::string& path);
bool logging();
std::string logfile();
// Records the call stack now unless a capture of this thread is still pending.
void capturestack();
// Builds the report of `e`: appends the long text to the log (when logging) and answers the
// short text. A socket error answers an empty text and writes nothing. Never throws.
std::string errorreport(const std::exception& e, const std::string& additional);
// The long report's pieces, for tests: the pending stack text of this thread.
std::string pendingstack();
// Forgets the pending capture of this thread and the log file (tests).
void reset_for_test();

// Exit code and marker of a report written by the fatal-signal hook.
inline constexpr const char* kFatalSignalType = "Fatal signal";

}  // namespace exceptions
