// Bitmaps (the framework's sheets, panels and masks).
#include "fuzz/targets/picturetarget.h"

#include "platform/sys/binio.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  auto out = datafiles("", ".bmp", 64u << 10);
  // A small top-down bitmap made here, beside the shipped bottom-up ones.
  sys::ByteWriter w(54 + 8 * 2);
  w.bytes(0, "BM");
  w.u32(2, static_cast<uint32_t>(w.size()));
  w.u32(10, 54);
  w.u32(14, 40);
  w.i32(18, 2);
  w.i32(22, -2);
  w.u16(26, 1);
  w.u16(28, 24);
  for (size_t i = 54; i < w.size(); ++i) w.u8(i, static_cast<uint8_t>(i * 7));
  out.emplace_back("topdown.bmp", w.data());
  return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::readpicture("p.bmp", data, size);
  return 0;
}
