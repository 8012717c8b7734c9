// The Old Maid block of saved games: what is taken has its values in range and reads back to
// the same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/oldmaid/oldmaid.h"
#include "platform/sys/binio.h"

namespace {

// Writes the block of g through the game's own writer into a string, so that two states can be
// compared byte by byte through their images.
std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  oldmaid::writeblock(w, g);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  // The fresh image has to be taken before the fields below change, because both seeds come from
  // the same state g.
  const std::string fresh = image(*g);
  central::TOldmaidBlock& b = central::gameblock<central::TOldmaidBlock>(*g);
  b.seats = 6;
  b.oldmaidcard = 2;
  b.decksize = 53;
  b.colourpairs = 1;
  b.pair.anz = 2;
  b.pair.k[1] = typen::TCard{7, 3, 4};
  b.pair.k[2] = typen::TCard{7, 4, 9};
  b.pairrank = 7;
  b.question = 123;
  b.answerdue = 1;
  return {{"fresh.oma", fresh}, {"pair.oma", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  // Short input is filled up with zero bytes, and longer input was cut above, so the reader gets
  // exactly one block's length.
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  if (!oldmaid::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TOldmaidBlock& b = central::gameblock<central::TOldmaidBlock>(*g);
  if (b.seats < 2 || b.seats > 6 || b.oldmaidcard < 1 || b.oldmaidcard > 2 || b.decksize > 53) __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  // The second image is compared with the first one written, not with the input bytes. A trap is
  // how the fuzzer learns of a mismatch.
  if (!oldmaid::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
