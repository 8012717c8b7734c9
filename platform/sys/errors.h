#pragma once
// The one range-error type: an index outside its range (cards 1..166, stacks 1..20,
// melds 1..60, dialogs and elements from 1). The framework's exception display reports it.
#include <stdexcept>
#include <string>

namespace sys {

class RangeError : public std::out_of_range {
 public:
  explicit RangeError(const std::string& what) : std::out_of_range(what) {}
};

// The throw of checkrange, out of line: the check itself is then small enough to be inlined
// at every card and stack index of the inner loops.
[[noreturn, gnu::cold, gnu::noinline]] inline void throwrange(long long v, const char* what) {
  throw RangeError(std::string("Range check error: ") + what + " = " + std::to_string(v));
}

// Throws RangeError naming `what` unless lo <= v <= hi.
inline void checkrange(long long v, long long lo, long long hi, const char* what) {
  if (v < lo || v > hi) [[unlikely]]
    throwrange(v, what);
}

// Input/output failure (a file that cannot be read or written).
class IOError : public std::runtime_error {
 public:
  explicit IOError(const std::string& what) : std::runtime_error(what) {}
};

// A failure of a network socket. The framework's exception display ignores these: the
// network code reports and recovers from them itself.
class SocketError : public std::runtime_error {
 public:
  explicit SocketError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace sys
