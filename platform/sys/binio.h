/*
 * Writes and reads fixed-size binary records field by field at offsets the caller gives, lowest
 * byte first. Wider numbers go through put() and get(), which shift single bytes, so the result
 * does not depend on the machine's byte order. Accesses are checked in at(), which throws
 * RangeError for a field past the end; the writer's buffer keeps the size it was made with.
 */
#pragma once
// Little-endian fields at explicit offsets, for the fixed-size binary files.
// Never a raw struct dump: every field is written and read on its own.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/sys/errors.h"

namespace sys {

// Bytes that are not written stay zero. Fields may be written in any order.
class ByteWriter {
 public:
  explicit ByteWriter(size_t size) : buf_(size, '\0') {}
  void u8(size_t off, uint8_t v) { at(off, 1)[0] = static_cast<char>(v); }
  void u16(size_t off, uint16_t v) { put(off, v, 2); }
  void u32(size_t off, uint32_t v) { put(off, v, 4); }
  // The unsigned cast keeps the two's complement bits: -2 becomes 0xFFFE and is stored as FE FF.
  void i16(size_t off, int16_t v) { put(off, static_cast<uint16_t>(v), 2); }
  void i32(size_t off, int32_t v) { put(off, static_cast<uint32_t>(v), 4); }
  void i64(size_t off, int64_t v) { put(off, static_cast<uint64_t>(v), 8); }
  void f64(size_t off, double v) {
    uint64_t bits;
    // Copies the bit pattern, as reading a double through an integer pointer would break the
    // aliasing rules.
    std::memcpy(&bits, &v, 8);
    put(off, bits, 8);
  }
  void f32(size_t off, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    put(off, bits, 4);
  }
  // A short string of fixed capacity: a length byte, then `cap` bytes.
  void shortstr(size_t off, const std::string& s, size_t cap) {
    // Longer text is cut without an error: "Hello" with cap 3 stores 3, then "Hel". The field
    // takes cap + 1 bytes, and cap may be at most 255 to fit the length byte. Bytes after a
    // shorter text keep what they held.
    const size_t n = s.size() < cap ? s.size() : cap;
    u8(off, static_cast<uint8_t>(n));
    std::memcpy(at(off + 1, cap), s.data(), n);
  }
  void bytes(size_t off, const std::string& s) { std::memcpy(at(off, s.size()), s.data(), s.size()); }
  const std::string& data() const { return buf_; }
  size_t size() const { return buf_.size(); }

 private:
  char* at(size_t off, size_t n) {
    if (off + n > buf_.size()) throw RangeError("ByteWriter: offset " + std::to_string(off) + " out of range");
    return buf_.data() + off;
  }
  void put(size_t off, uint64_t v, int n) {
    char* p = at(off, static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  std::string buf_;
};

// Holds a reference and no copy, so the string has to outlive the reader; a temporary would not.
class ByteReader {
 public:
  explicit ByteReader(const std::string& buf) : buf_(buf) {}
  size_t size() const { return buf_.size(); }
  uint8_t u8(size_t off) const { return static_cast<uint8_t>(at(off, 1)[0]); }
  uint16_t u16(size_t off) const { return static_cast<uint16_t>(get(off, 2)); }
  uint32_t u32(size_t off) const { return static_cast<uint32_t>(get(off, 4)); }
  int16_t i16(size_t off) const { return static_cast<int16_t>(get(off, 2)); }
  int32_t i32(size_t off) const { return static_cast<int32_t>(get(off, 4)); }
  int64_t i64(size_t off) const { return static_cast<int64_t>(get(off, 8)); }
  double f64(size_t off) const {
    const uint64_t bits = get(off, 8);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
  }
  float f32(size_t off) const {
    const uint32_t bits = static_cast<uint32_t>(get(off, 4));
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
  }
  // A short string of fixed capacity; the length byte is clamped to the capacity.
  std::string shortstr(size_t off, size_t cap) const {
    size_t n = u8(off);
    if (n > cap) n = cap;
    // The full capacity has to lie inside the buffer, even when the text is shorter.
    return std::string(at(off + 1, cap), n);
  }
  std::string bytes(size_t off, size_t n) const { return std::string(at(off, n), n); }

 private:
  const char* at(size_t off, size_t n) const {
    if (off + n > buf_.size()) throw RangeError("ByteReader: offset " + std::to_string(off) + " out of range");
    return buf_.data() + off;
  }
  uint64_t get(size_t off, int n) const {
    const char* p = at(off, static_cast<size_t>(n));
    uint64_t v = 0;
    // Starts at the highest byte, so 34 12 gives 0x1234. The uint8_t cast keeps a char of 0x80 or
    // more from extending its sign over the upper bits.
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(p[i]);
    return v;
  }
  const std::string& buf_;
};

}  // namespace sys
