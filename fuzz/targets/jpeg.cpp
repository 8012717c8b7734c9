// JPEG pictures (loading screens, badges, card sheets).
#include "fuzz/targets/picturetarget.h"

std::vector<fuzz::Seed> fuzz::seeds() { return datafiles("", ".jpg", 64u << 10); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::readpicture("p.jpg", data, size);
  return 0;
}
