// The Go Fish block of saved games: what is taken has its seats and ranks in range and reads
// back to the same image once written; what is refused leaves the state as it was.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/gofish/gofish.h"
#include "platform/sys/binio.h"

namespace {

std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  gofish::writeblock(w, g);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  const std::string fresh = image(*g);
  central::TGofishBlock& b = central::gameblock<central::TGofishBlock>(*g);
  b.askedseat = 3;
  b.askingseat = 1;
  b.askedrank = typen::r5;
  b.turnstep = gofish::tsAsk;
  b.bookrec.anz = 2;
  b.bookrec.k[1] = typen::TCard{typen::r9, 1, 2};
  b.bookrec.k[2] = typen::TCard{typen::r9, 3, 4};
  return {{"fresh.gof", fresh}, {"asking.gof", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  central::gameblock<central::TGofishBlock>(*g).askedseat = 5;
  if (!gofish::readblock(sys::ByteReader(bytes), *g)) {
    if (central::gameblock<central::TGofishBlock>(*g).askedseat != 5) __builtin_trap();
    return 0;
  }
  const central::TGofishBlock& b = central::gameblock<central::TGofishBlock>(*g);
  if (b.askedseat < 0 || b.askedseat > 6 || b.askingseat < 0 || b.askingseat > 6 || b.cardsperseat < 5 ||
      b.cardsperseat > 9)
    __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  if (!gofish::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
