// Targa pictures.
#include "fuzz/targets/picturetarget.h"
#include "tests/framework/picfiles.h"

// Runs arbitrary bytes through the Targa reading by way of readpicture, without and with alpha,
// starting from one small sample of each kind.
std::vector<fuzz::Seed> fuzz::seeds() {
  const auto paint = [](int x, int y) { return picfiles::Rgb{uint8_t(40 * x), uint8_t(60 * y), 200}; };
  return {{"rgb.tga", picfiles::tga(5, 3, 24, paint, "rovi")}, {"rgba.tga", picfiles::tga(4, 4, 32, paint, "", true)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::readpicture("p.tga", data, size);
  return 0;
}
