// The Doppelkopf block of saved games: what is taken has its values in range and reads back
// to the same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/doppelkopf/doppelkopf.h"
#include "platform/sys/binio.h"

namespace {

// Two states count as equal here when these bytes match; their fields are not compared one by one.
std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  doppelkopf::writeblock(w, g);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  // Taken before the edits below, because b refers into *g and the second seed writes that same
  // state.
  const std::string fresh = image(*g);
  central::TDoppelkopfBlock& b = central::gameblock<central::TDoppelkopfBlock>(*g);
  b.solokind = 6;
  b.soloist = 2;
  b.armuttaker = -1;
  b.trick.anz = 2;
  b.trick.k[1] = typen::TCard{8, 1, 1};
  b.trick.k[2] = typen::TCard{5, 4, 2};
  b.specials[3].fox1 = 1;
  b.specials[3].fox1seat = 4;
  b.specialtext = "Ein Fuchs wurde gefangen";
  return {{"fresh.dok", fresh}, {"solo.dok", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Longer input is cut and shorter input filled with zero bytes, so the reader gets exactly
  // gsblockbytes.
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  // A refused image is a valid outcome; only accepted ones are checked further.
  if (!doppelkopf::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TDoppelkopfBlock& b = central::gameblock<central::TDoppelkopfBlock>(*g);
  if (b.solokind < 0 || b.solokind > 8 || b.armuttaker < -1 || b.armuttaker > 4) __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  // Compared with the first written image, not the input, whose bytes may differ. The new state
  // keeps leftovers of the first from hiding a lost field.
  if (!doppelkopf::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
