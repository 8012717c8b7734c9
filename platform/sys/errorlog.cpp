#include "platform/sys/errorlog.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>

#include "platform/sys/errors.h"
#include "platform/sys/logfile.h"
#include "platform/sys/files.h"

#ifdef ROVI_LIBBACKTRACE
#include <backtrace.h>
#endif

namespace MemCheck {
namespace {

#ifdef ROVI_LIBBACKTRACE
// Published once the tables are read; a plain load of it is async-signal-safe.
std::atomic<backtrace_state*> g_state{nullptr};

void onerror(void*, const char*, int) {}  // no debug information: the tables stay empty
#endif
std::once_flag g_loaded;

// What one address resolves to. Fixed buffers: the fatal-signal hook fills it too.
struct Resolved {
  char file[256] = {};
  char routine[512] = {};
  int line = 0;
};

const char* basename(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

void copyname(char* to, size_t size, const char* from) {
  if (!from) return;
  size_t n = 0;
  while (from[n] && n + 1 < size) {
    to[n] = from[n];
    ++n;
  }
  to[n] = '\0';
}

#ifdef ROVI_LIBBACKTRACE
// The first (innermost) frame that names a source file wins.
int onpcinfo(void* data, uintptr_t, const char* file, int line, const char* function) {
  auto* r = static_cast<Resolved*>(data);
  if (!file || r->file[0]) return r->file[0] ? 1 : 0;
  copyname(r->file, sizeof r->file, basename(file));
  r->line = line;
  if (function) copyname(r->routine, sizeof r->routine, function);
  return 1;
}

void onsyminfo(void* data, uintptr_t, const char* symbol, uintptr_t, uintptr_t) {
  auto* r = static_cast<Resolved*>(data);
  if (symbol && !r->routine[0]) copyname(r->routine, sizeof r->routine, symbol);
}
#endif

// Source file, routine and line of an address, from the debug information and the symbol
// tables; async-signal-safe once loaddebuginfo has run.
void resolve(uintptr_t address, Resolved& r) {
#ifdef ROVI_LIBBACKTRACE
  backtrace_state* state = g_state.load();
  if (!state) return;
  backtrace_pcinfo(state, address, onpcinfo, onerror, &r);
  if (!r.routine[0]) backtrace_syminfo(state, address, onsyminfo, onerror, &r);
#else
  (void)address;
  (void)r;
#endif
}

std::string demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

std::string hex8(uintptr_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%08llX", static_cast<unsigned long long>(v));
  return buf;
}

}  // namespace

void loaddebuginfo() {
  std::call_once(g_loaded, [] {
#ifdef ROVI_LIBBACKTRACE
    backtrace_state* state = backtrace_create_state(nullptr, 1, onerror, nullptr);
    // Resolve one address now, so that the tables are read before any fatal signal needs them;
    // the state is used only from then on.
    Resolved r;
    if (state) backtrace_pcinfo(state, reinterpret_cast<uintptr_t>(&loaddebuginfo), onpcinfo, onerror, &r);
    g_state.store(state);
#endif
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder, which the signal hook must not do
  });
}

std::string addresstext(uintptr_t address) {
  loaddebuginfo();
  Dl_info info{};
  if (address == 0 || !dladdr(reinterpret_cast<void*>(address), &info) || !info.dli_fbase) return {};
  Resolved r;
  resolve(address, r);
  if (!r.routine[0] && info.dli_sname) copyname(r.routine, sizeof r.routine, info.dli_sname);
  const std::string module = r.file[0] ? r.file : (info.dli_fname ? basename(info.dli_fname) : "");
  std::string text = "Module " + module;
  text += r.routine[0] ? " Routine " + demangle(r.routine) : std::string("(no debug info)");
  if (r.file[0] && r.line > 0) text += " Line " + std::to_string(r.line);
  // The offset inside its file, as addr2line -e <file> takes it.
  text += " Find error: " + hex8(address - reinterpret_cast<uintptr_t>(info.dli_fbase));
  return text;
}

#ifdef ROVI_LIBBACKTRACE
namespace {
// The unwinder's frames, each pc already inside its call instruction.
struct Frames {
  uintptr_t* out;
  int max;
  int count = 0;
};
int onframe(void* data, uintptr_t pc) {
  auto* f = static_cast<Frames*>(data);
  if (pc == 0 || f->count >= f->max) return 1;
  f->out[f->count++] = pc;
  return 0;
}
}  // namespace
#endif

// The pcs of the calling frames, frame 0 being the caller of rawframes, from frame `skip` on.
// Async-signal-safe once loaddebuginfo has run.
__attribute__((noinline)) int rawframes(uintptr_t* out, int max, int skip) {
#ifdef ROVI_LIBBACKTRACE
  if (backtrace_state* state = g_state.load()) {
    // Frame 0 of the unwinder is this routine.
    Frames f{out, max};
    backtrace_simple(state, skip + 1, onframe, onerror, &f);
    return f.count;
  }
#endif
  void* frames[kStackEntries + 64];
  const int wanted = std::min<int>(max + skip + 1, static_cast<int>(std::size(frames)));
  const int n = backtrace(frames, wanted);
  int j = 0;
  // backtrace's own frame 0 is this routine; the pcs are return addresses.
  for (int i = skip + 1; i < n && j < max; ++i) out[j++] = reinterpret_cast<uintptr_t>(frames[i]) - 1;
  return j;
}

__attribute__((noinline)) void fillcallstack(TCallStack& stack, int skip) {
  stack.fill(0);
  loaddebuginfo();
  // rawframes counts from its caller: fillcallstack is frame 0 of both.
  rawframes(stack.data(), kStackEntries, std::max(skip, 0));
}

std::string callstacktext(const TCallStack& stack) {
  std::string text;
  for (int i = 0; i < kStackEntries && stack[static_cast<size_t>(i)] != 0; ++i) {
    const std::string line = addresstext(stack[static_cast<size_t>(i)]);
    if (!line.empty()) text += "call stack - " + std::to_string(i) + " : " + line + "\r\n";
  }
  return text;
}

}  // namespace MemCheck

namespace exceptions {
namespace {

// The latest capture of this thread that no report has used yet.
struct Pending {
  bool set = false;
  uintptr_t location = 0;      // where the capture was asked for
  const void* thrown = nullptr;  // the exception object of a throw capture
  MemCheck::TCallStack stack{};
};
thread_local Pending t_pending;

std::mutex g_mutex;  // the log path and the writes
std::string g_path;
bool g_logging = false;
bool g_installed = false;

// The fatal-signal hook's copy of the path and of the program name.
char g_sigpath[4096] = {};
char g_signame[256] = {};
volatile sig_atomic_t g_terminating = 0;
volatile sig_atomic_t g_insignal = 0;
long g_utcoffset = 0;  // seconds east of UTC, taken at install
std::terminate_handler g_previousterminate = nullptr;

std::string programname() {
  std::string p = sys::program_path();
  const auto slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string datetimetext() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &tm);
  return buf;
}

uint64_t ticks() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

std::string headline() {
  return "\r\n\r\nERROR IN " + programname() + " " + datetimetext() + " " + std::to_string(ticks()) + " " +
         std::string(62, '-') + "\r\n" + "\r\n";
}

std::string pendingtext(const Pending& p) {
  if (!p.set) return {};
  return MemCheck::addresstext(p.location) + "\r\n" + "\r\n" + MemCheck::callstacktext(p.stack) + "\r\n";
}

// Frames: 0 fillcallstack, 1 capture, 2 capturestack (or the throw hook, whose caller
// __cxa_throw is one frame more: `extra`), 3 the routine that asked.
__attribute__((noinline)) void capture(const void* thrown, int extra) {
  Pending p;
  p.set = true;
  p.thrown = thrown;
  MemCheck::TCallStack asked{};
  MemCheck::fillcallstack(asked, 3 + extra);
  p.location = asked[0];
  MemCheck::fillcallstack(p.stack, 4 + extra);
  t_pending = p;
}

void writelog(const std::string& text) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_logging) return;
  // Created again when it was deleted while the program runs.
  sys::appendlog(g_path, sys::printable(text, true) + "\r\n");
}

std::string buildreport(const std::string& type, const std::string& message, const void* thrown,
                        const std::string& additional) {
  std::string s = "Type: " + type + "\r\n" + "Message: " + message + "\r\n";
  std::string l = headline() + "Type: " + type + "\r\n" + "Message: " + message + "\r\n";
  if (!additional.empty()) l += "Additional: \r\n" + additional + "\r\n\r\n";
  // A C++ exception carries its address when the throw hook saw it.
  std::string x;
  const bool carries = thrown && t_pending.set && t_pending.thrown == thrown;
  if (carries) {
    x = "Error address: " + MemCheck::addresstext(t_pending.location);
    s += x;
  }
  if (t_pending.set || !additional.empty()) s += "\r\n\r\nDebug information written to errors.txt";
  l += x + pendingtext(t_pending);
  t_pending = Pending{};
  writelog(l);
  return s;
}

// --- the fatal-signal hook: async-signal-safe only -------------------------------------------

struct SigOut {
  int fd = -1;
  void put(const char* s) const {
    if (fd < 0 || !s) return;
    size_t n = std::strlen(s);
    while (n > 0) {
      const ssize_t w = ::write(fd, s, n);
      if (w <= 0) {
        if (errno == EINTR) continue;
        return;
      }
      s += w;
      n -= static_cast<size_t>(w);
    }
  }
  void num(uint64_t v, int width = 0, int base = 10) const {
    char buf[32];
    int i = 0;
    do {
      const int d = static_cast<int>(v % static_cast<uint64_t>(base));
      buf[i++] = static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10);
      v /= static_cast<uint64_t>(base);
    } while (v > 0 && i < 30);
    while (i < width && i < 30) buf[i++] = '0';
    char out[32];
    for (int k = 0; k < i; ++k) out[k] = buf[i - 1 - k];
    out[i] = '\0';
    put(out);
  }
};

const char* signalname(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV (Zugriffsverletzung)";
    case SIGABRT: return "SIGABRT (Programmabbruch)";
    case SIGFPE: return "SIGFPE (Rechenfehler)";
    case SIGBUS: return "SIGBUS (Busfehler)";
    case SIGILL: return "SIGILL (ungültiger Befehl)";
    default: return "unbekanntes Signal";
  }
}

// Day, month and year of a day count since 1970-01-01 (proleptic Gregorian).
void civil(int64_t days, int& y, unsigned& m, unsigned& d) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

void sigline(const SigOut& out, uintptr_t address) {
  MemCheck::Resolved r;
  MemCheck::resolve(address, r);
  out.put("Module ");
  out.put(r.file[0] ? r.file : g_signame);
  if (r.routine[0]) {
    out.put(" Routine ");
    out.put(r.routine);
  } else {
    out.put("(no debug info)");
  }
  if (r.file[0] && r.line > 0) {
    out.put(" Line ");
    out.num(static_cast<uint64_t>(r.line));
  }
  out.put(" Find error: ");
  out.num(address, 8, 16);
}

// The pc of the faulting instruction, from the signal's context; 0 where unknown.
uintptr_t faultpc(void* context) {
  if (!context) return 0;
  const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
  return static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
  return static_cast<uintptr_t>(uc->uc_mcontext.pc);
#else
  (void)uc;
  return 0;
#endif
}

void onfatalsignal(int sig, siginfo_t* info, void* context) {
  if (g_insignal || g_terminating) return;  // the terminate hook has written its report
  g_insignal = 1;
  SigOut out;
  out.fd = g_sigpath[0] ? ::open(g_sigpath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : -1;
  if (out.fd < 0) out.fd = STDERR_FILENO;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const int64_t local = static_cast<int64_t>(now.tv_sec) + g_utcoffset;
  int y = 0;
  unsigned mo = 0, d = 0;
  civil(local >= 0 ? local / 86400 : (local - 86399) / 86400, y, mo, d);
  const int64_t sod = ((local % 86400) + 86400) % 86400;
  out.put("\r\n\r\nERROR IN ");
  out.put(g_signame);
  out.put(" ");
  out.num(d, 2);
  out.put(".");
  out.num(mo, 2);
  out.put(".");
  out.num(static_cast<uint64_t>(y), 4);
  out.put(" ");
  out.num(static_cast<uint64_t>(sod / 3600), 2);
  out.put(":");
  out.num(static_cast<uint64_t>(sod / 60 % 60), 2);
  out.put(":");
  out.num(static_cast<uint64_t>(sod % 60), 2);
  out.put(" ");
  timespec mono{};
  clock_gettime(CLOCK_MONOTONIC, &mono);
  out.num(static_cast<uint64_t>(mono.tv_sec) * 1000u + static_cast<uint64_t>(mono.tv_nsec) / 1000000u);
  out.put(" --------------------------------------------------------------\r\n\r\n");
  out.put("Type: ");
  out.put(exceptions::kFatalSignalType);
  out.put("\r\nMessage: ");
  out.put(signalname(sig));
  out.put(" at address ");
  out.num(reinterpret_cast<uintptr_t>(info ? info->si_addr : nullptr), 8, 16);
  out.put("\r\n");
  uintptr_t frames[MemCheck::kStackEntries + 4];
  // Frame 0 is this hook, then the kernel's return path into it, then the fault; an optimised
  // build may split the hook into two frames, so the fault is found by the pc the signal's
  // context holds (the unwinder gives it as it is, the fallback one less).
  const int n = MemCheck::rawframes(frames, MemCheck::kStackEntries + 4, 0);
  const uintptr_t fault = faultpc(context);
  int first = 2;
  for (int i = 0; fault != 0 && i < n; ++i)
    if (frames[i] == fault || frames[i] + 1 == fault) {
      first = i;
      break;
    }
  int index = 0;
  for (int i = first; i < n && index < MemCheck::kStackEntries; ++i, ++index) {
    const uintptr_t at = frames[i];
    if (i == first) {
      out.put("Error address: ");
      sigline(out, at);
      out.put("\r\n\r\n");
    }
    out.put("call stack - ");
    out.num(static_cast<uint64_t>(index));
    out.put(" : ");
    sigline(out, at);
    out.put("\r\n");
  }
  out.put("\r\n");
  if (out.fd != STDERR_FILENO) ::close(out.fd);
  static const char note[] = "Schafkopf: fatal error, the report is in errors.txt\n";
  [[maybe_unused]] const ssize_t w = ::write(STDERR_FILENO, note, sizeof note - 1);
  // SA_RESETHAND put the default action back: the fault happens again (or the pending
  // signal arrives) and ends the program as before.
  if (info && info->si_code <= 0) ::raise(sig);
}

void onterminate() {
  static thread_local bool inside = false;
  if (!inside) {
    inside = true;
    g_terminating = 1;
    if (const std::exception_ptr p = std::current_exception()) {
      try {
        std::rethrow_exception(p);
      } catch (const std::exception& e) {
        capturestack();
        std::fprintf(stderr, "Schafkopf: %s\n", errorreport(e, "std::terminate").c_str());
      } catch (...) {
        capturestack();
        buildreport("unknown exception", "Unbekannte Ausnahme", nullptr, "std::terminate");
      }
    } else {
      capturestack();
      buildreport("std::terminate", "Programmabbruch ohne Ausnahme", nullptr, "std::terminate");
    }
  }
  if (g_previousterminate) g_previousterminate();
  std::abort();
}

}  // namespace

// Called by the throw hook below with the thrown object.
__attribute__((noinline)) void throwhook(const void* thrown);

namespace {

// Reading the debug information takes a good part of a second: a thread of its own reads it
// once the program has started up (readdebuginfo). Whatever needs it first (a report) waits
// for that thread inside loaddebuginfo, or reads it itself before the thread is started; a
// fatal signal before then is reported without the routines' names. The end of the run waits
// for the thread too.
std::thread* g_loader = nullptr;
pid_t g_loaderpid = 0;

void endloader() {
  // A forked child has no such thread to wait for.
  if (!g_loader || getpid() != g_loaderpid) return;
  if (g_loader->joinable()) g_loader->join();
  delete g_loader;
  g_loader = nullptr;
}

void loadinbackground() {
  try {
    g_loaderpid = getpid();
    g_loader = new std::thread([] { MemCheck::loaddebuginfo(); });
    std::atexit(endloader);
  } catch (const std::exception&) {
    delete g_loader;
    g_loader = nullptr;
    MemCheck::loaddebuginfo();  // no thread to be had: read it here
  }
}

}  // namespace

void install() {
  if (g_installed) return;
  g_installed = true;
  void* warm[2];
  backtrace(warm, 2);  // the unwinder now, as the signal hook must not load it
  MemCheck::copyname(g_signame, sizeof g_signame, programname().c_str());
  {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    g_utcoffset = tm.tm_gmtoff;
  }
  g_previousterminate = std::set_terminate(onterminate);
  // The hook runs on its own stack, so that a stack overflow can be reported too.
  static char altstack[256 * 1024];
  stack_t ss{};
  ss.ss_sp = altstack;
  ss.ss_size = sizeof altstack;
  sigaltstack(&ss, nullptr);
  struct sigaction sa{};
  sa.sa_sigaction = onfatalsignal;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) sigaction(sig, &sa, nullptr);
}

void setlogfile(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_path = path;
  g_logging = false;
  g_sigpath[0] = '\0';
  if (!sys::file_exists(path)) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    ::close(fd);
  }
  g_logging = true;
  MemCheck::copyname(g_sigpath, sizeof g_sigpath, path.c_str());
}

bool logging() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_logging;
}

std::string logfile() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_path;
}

__attribute__((noinline)) void capturestack() {
  if (!t_pending.set) capture(nullptr, 0);
}

__attribute__((noinline)) void throwhook(const void* thrown) { capture(thrown, 1); }

std::string errorreport(const std::exception& e, const std::string& additional) {
  if (dynamic_cast<const sys::SocketError*>(&e)) return {};
  std::string type;
  try {
    type = MemCheck::demangle(typeid(e).name());
    return buildreport(type, e.what(), dynamic_cast<const void*>(&e), additional);
  } catch (...) {
    t_pending = Pending{};
    return "Type: " + type + "\r\n" + "Message: " + std::string(e.what()) + "\r\n";
  }
}

std::string pendingstack() { return pendingtext(t_pending); }

void reset_for_test() {
  t_pending = Pending{};
  std::lock_guard<std::mutex> lock(g_mutex);
  g_path.clear();
  g_logging = false;
  g_sigpath[0] = '\0';
}

void readdebuginfo() {
  // Once: a thread started, or the information read here where no thread could be had
  // (loaddebuginfo reads it once).
  if (!g_installed || g_loader) return;
  loadinbackground();
}

bool hooked() { return g_installed; }

}  // namespace exceptions

// The throw hook: every exception the program's own code throws records the call stack at
// the throw, then the run-time library throws it as before.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
  using Throw = void (*)(void*, std::type_info*, void (*)(void*));
  static const auto next = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  if (exceptions::hooked()) exceptions::throwhook(thrown);
  next(thrown, type, destroy);
  __builtin_unreachable();
}
}  // namespace __cxxabiv1
