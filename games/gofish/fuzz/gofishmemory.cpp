// The Go Fish computer players' memory beside a saved game: only a file of the memory's size
// is taken, and it reads back to the same bytes once written; anything else changes nothing.
#include "fuzz/fuzzsupport.h"
#include "games/gofish/gofishki.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  gofishki::TMemory m;
  const std::string fresh = gofishki::memorybytes(m);
  m.at(2, 5) = 3;
  m.at(4, 13) = gofishki::never;
  return {{"fresh.xgof", fresh}, {"seen.xgof", gofishki::memorybytes(m)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzz::bytes(data, size);
  gofishki::TMemory m;
  m.at(1, 1) = 4711;
  if (!gofishki::parsememory(bytes, m)) {
    if (m.at(1, 1) != 4711 || bytes.size() == gofishki::memoryfilesize) __builtin_trap();
    return 0;
  }
  if (gofishki::memorybytes(m) != bytes) __builtin_trap();
  return 0;
}
