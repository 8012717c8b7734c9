// Wave files (effects and voices): the reader and the data it hands to a sound buffer.
#include <vector>

#include "core/soundout.h"
#include "fuzz/fuzzsupport.h"

std::vector<fuzz::Seed> fuzz::seeds() { return datafiles("", ".wav", 64u << 10); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  soundout::WaveFile f;
  if (!f.openbytes(fuzz::bytes(data, size))) return 0;
  const auto& fmt = f.format();
  if (fmt.tag != 1 || fmt.channels < 1 || fmt.channels > 2 || fmt.rate < soundout::minrate ||
      fmt.rate > soundout::maxrate || fmt.blockalign != fmt.channels * fmt.bits / 8 ||
      uint64_t{f.dataoffset()} + f.datasize() > size || f.datasize() % fmt.blockalign != 0)
    __builtin_trap();
  std::vector<uint8_t> pcm(f.datasize());
  if (f.read(pcm.data(), f.datasize()) != f.datasize()) __builtin_trap();
  return 0;
}
