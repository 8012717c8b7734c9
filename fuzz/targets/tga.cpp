// Targa pictures.
#include "fuzz/targets/picture.h"

#include "platform/sys/binio.h"

namespace {

// An uncompressed true-colour Targa with an image ID.
std::string targa(int w, int h, int bits, bool topdown) {
  const std::string id = "rovi";
  const size_t px = static_cast<size_t>(bits / 8);
  sys::ByteWriter out(18 + id.size() + static_cast<size_t>(w * h) * px);
  out.u8(0, static_cast<uint8_t>(id.size()));
  out.u8(2, 2);
  out.u16(12, static_cast<uint16_t>(w));
  out.u16(14, static_cast<uint16_t>(h));
  out.u8(16, static_cast<uint8_t>(bits));
  out.u8(17, topdown ? 0x20 : 0);
  out.bytes(18, id);
  for (size_t i = 18 + id.size(); i < out.size(); ++i) out.u8(i, static_cast<uint8_t>(i * 13));
  return out.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  return {{"rgb.tga", targa(5, 3, 24, false)}, {"rgba.tga", targa(4, 4, 32, true)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::readpicture("p.tga", data, size);
  return 0;
}
