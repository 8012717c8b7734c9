// The card-set images of saved games (THand, THand64): what is taken holds only meaningful
// cards and writes back byte for byte.
#include "core/typen.h"
#include "fuzz/fuzzsupport.h"
#include "platform/sys/binio.h"

namespace {

using typen::TCard;

template <class Hand>
Hand dealt(int count) {
  Hand h;
  for (int i = 1; i <= count; ++i) h.k[i] = TCard{uint8_t((i - 1) % 8 + 1), uint8_t((i - 1) / 8 % 4 + 1), uint16_t(i)};
  h.anz = int16_t(count);
  h.owner = 2;
  return h;
}

template <class Hand, class Check>
void readback(const std::string& b, size_t bytes, bool (*read)(const sys::ByteReader&, size_t, Hand&),
              void (*write)(sys::ByteWriter&, size_t, const Hand&), Check check) {
  if (b.size() < bytes) return;
  Hand h;
  if (!read(sys::ByteReader(b), 0, h)) return;
  check(h);
  sys::ByteWriter w(bytes);
  write(w, 0, h);
  if (w.data() != b.substr(0, bytes)) __builtin_trap();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  typen::THand h = dealt<typen::THand>(32);
  h.skatinfo.kidrueck1 = h.k[3];
  h.skatinfo.kinullrisiko = 1;
  sys::ByteWriter w(typen::handbytes);
  typen::writehand(w, 0, h);
  sys::ByteWriter w64(typen::hand64bytes);
  typen::writehand64(w64, 0, dealt<typen::THand64>(6));
  return {{"hand.bin", w.data()}, {"hand64.bin", w64.data()}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string b = fuzz::bytes(data, size);
  readback<typen::THand>(b, typen::handbytes, typen::readhand, typen::writehand, [](const typen::THand& h) {
    for (int i = 1; i <= h.anz; ++i)
      if (!typen::meaningfulcard(h.k[i])) __builtin_trap();
  });
  // A 64-card set may also hold slot references (rank and suit 0, a tag within a hand).
  readback<typen::THand64>(b, typen::hand64bytes, typen::readhand64, typen::writehand64, [](const typen::THand64& h) {
    for (int i = 1; i <= h.anz; ++i) {
      const typen::TCard c = h.k[i];
      const bool slotref = c.rank == 0 && c.suit == 0 && c.tag <= typen::maxhand;
      if (!typen::meaningfulcard(c) && !slotref) __builtin_trap();
    }
  });
  return 0;
}
