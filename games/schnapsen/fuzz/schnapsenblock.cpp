// The Schnapsen block of saved games: what is taken has its values in range and reads back to
// the same image once written.
#include <memory>

#include "core/gameblock.h"
#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/schnapsen/schnapsen_save.h"
#include "games/schnapsen/schnapsenblock.h"
#include "platform/sys/binio.h"

namespace {

std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  schnapsen::writeblock(w, g);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  const std::string fresh = image(*g);
  central::TSchnapsenBlock& b = central::gameblock<central::TSchnapsenBlock>(*g);
  b.sechsundsechzig = 1;
  b.trump = 3;
  b.strict = b.closed = 1;
  b.closer = 2;
  b.bummerl[0] = 2;
  b.marriagepoints[1] = 60;
  b.points[1] = 71;
  b.shown[0] = 2;
  b.shown[1] = 5;
  b.counter = 1;
  return {{"fresh.snp", fresh}, {"closed.66_", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  if (!schnapsen::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TSchnapsenBlock& b = central::gameblock<central::TSchnapsenBlock>(*g);
  if (b.trump < 0 || b.trump > 4 || b.closer < 0 || b.closer > 2 || b.options.bummerltarget < 1) __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  if (!schnapsen::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
