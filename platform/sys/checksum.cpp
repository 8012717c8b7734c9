/*
 * Computes CRC-32 checksums with a table built at compile time, and turns 32-bit values into eight
 * hex digits and back. hex32() writes capitals, while parsehex32() takes either case.
 */
#include "platform/sys/checksum.h"

#include <array>

namespace sys {

namespace {

constexpr std::array<uint32_t, 256> crctable() {
  std::array<uint32_t, 256> t {};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}

constexpr std::array<uint32_t, 256> kTable = crctable();

}  // namespace

// The inversion at both ends lets a checksum be carried on: passing the result for one piece as
// `crc` with the next gives the checksum of both joined.
uint32_t crc32(std::string_view bytes, uint32_t crc) {
  crc = ~crc;
  for (const char ch : bytes) crc = kTable[(crc ^ static_cast<uint8_t>(ch)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::string hex32(uint32_t v) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) out[static_cast<size_t>(i)] = digits[v & 0xF];
  return out;
}

// `out` is set only on success.
bool parsehex32(std::string_view text, uint32_t& out) {
  if (text.size() != 8) return false;
  uint32_t v = 0;
  for (const char c : text) {
    uint32_t d;
    if (c >= '0' && c <= '9')
      d = static_cast<uint32_t>(c - '0');
    else if (c >= 'A' && c <= 'F')
      d = static_cast<uint32_t>(c - 'A' + 10);
    else if (c >= 'a' && c <= 'f')
      d = static_cast<uint32_t>(c - 'a' + 10);
    else
      return false;
    v = (v << 4) | d;
  }
  out = v;
  return true;
}

}  // namespace sys
