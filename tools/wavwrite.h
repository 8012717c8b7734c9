#pragma once
// Writes 16-bit PCM as a RIFF/WAVE file, for the sound and music generators.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/binio.h"
#include "platform/sys/files.h"

namespace wavwrite {

// `samples` holds `channels` interleaved channels.
inline bool write(const std::string& path, const std::vector<int16_t>& samples, uint32_t rate, uint16_t channels = 1) {
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  const uint16_t align = static_cast<uint16_t>(2 * channels);
  sys::ByteWriter w(44 + data);
  w.bytes(0, "RIFF");
  w.u32(4, 36 + data);
  w.bytes(8, "WAVE");
  w.bytes(12, "fmt ");
  w.u32(16, 16);
  w.u16(20, 1);         // PCM
  w.u16(22, channels);
  w.u32(24, rate);
  w.u32(28, rate * align);  // bytes per second
  w.u16(32, align);
  w.u16(34, 16);        // bits
  w.bytes(36, "data");
  w.u32(40, data);
  for (size_t i = 0; i < samples.size(); ++i) w.i16(44 + 2 * i, samples[i]);
  return sys::write_file_atomic(path, w.data());
}

}  // namespace wavwrite
