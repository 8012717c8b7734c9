#pragma once
// The checksum a self-play run and a network match print of their moves: FNV-1a over
// 32-bit values, written as sixteen hexadecimal digits.
#include <cstdint>
#include <cstdio>
#include <string>

namespace selfplay {

struct MoveSum {
  uint64_t h = 14695981039346656037ull;
  void add(int64_t v) {
    for (int i = 0; i < 4; ++i) {
      h ^= uint64_t(v >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  }
  static std::string text(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
  }
  std::string text() const { return text(h); }
};

}  // namespace selfplay
