// The Mau Mau block of saved games: what is taken has its values in range and reads back to
// the same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/maumau/maumau_save.h"
#include "games/maumau/maumaublock.h"
#include "platform/sys/binio.h"

namespace {

// Both sides of each comparison below come from here, so images match only if the blocks write the
// same bytes.
std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  maumau::writeblock(w, g);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  // Taken before the edits below, because b refers into the same state and would change this image
  // too.
  const std::string fresh = image(*g);
  central::TMaumauBlock& b = central::gameblock<central::TMaumauBlock>(*g);
  b.pendingrank = 1;
  b.pendingsuit = 3;
  b.penalty = 2;
  b.heldpenalty = -31;
  b.roles = {9, 8, 2, 3, 5};
  b.saidmau[2] = 1;
  b.sets = 2;
  return {{"fresh.crz", fresh}, {"penalty.crz", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Longer input is cut and shorter input filled with zeros, so readblock gets a full block of
  // gsblockbytes whatever the size.
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  // A refused image is a valid outcome; the range and round-trip checks concern accepted blocks.
  if (!maumau::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TMaumauBlock& b = central::gameblock<central::TMaumauBlock>(*g);
  if (b.direction < 1 || b.direction > 2 || b.sets < 1 || b.sets > 2 || b.wishsuit < 0 || b.wishsuit > 4)
    __builtin_trap();
  // The reference is the rewritten image, not the input, so the input may differ from what
  // writeblock produces.
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  if (!maumau::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
