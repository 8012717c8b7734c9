// The highscore file "hs.dat": what is taken must write back as an image that reads the same.
#include "core/hsfile.h"
#include "fuzz/fuzzsupport.h"

std::vector<fuzz::Seed> fuzz::seeds() { return datafiles("settings", "hs.dat"); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  central::THighscores hs;
  if (!central::decodehighscores(fuzz::bytes(data, size), hs)) return 0;
  const std::string once = central::encodehighscores(hs);
  central::THighscores again;
  if (once.size() != central::hsfilebytes || !central::decodehighscores(once, again) ||
      central::encodehighscores(again) != once)
    __builtin_trap();
  return 0;
}
