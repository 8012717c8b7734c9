// The Hearts block of saved games: what is taken has its values in range and reads back to
// the same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/hearts/hearts.h"
#include "games/hearts/hearts_hooks.h"
#include "platform/sys/binio.h"

namespace {

std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  hearts::writeblock(w, g);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  // Taken before the block is filled, because b refers into the same game state and later writes
  // would show up in this image.
  const std::string fresh = image(*g);
  central::THeartsBlock& b = central::gameblock<central::THeartsBlock>(*g);
  b.schieberichtung = 2;
  b.stage = hearts::stArrived;
  b.stich.anz = 2;
  b.stich.k[1] = typen::TCard{9, 1, 3};
  b.stich.k[2] = typen::TCard{5, 2, 4};
  // One more than the cards on the trick, here two, as the check in the fuzz target demands.
  b.tricknumber = 3;
  b.gespielt = b.stich;
  b.question = hearts::qCard;
  b.answerdue = 1;
  return {{"fresh.hrz", fresh}, {"trick.hrz", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  // Short inputs are padded with zeros and long ones cut, so the reader gets a block of full size
  // each time.
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  // Refusing a block is a valid outcome; only accepted ones are checked further.
  if (!hearts::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::THeartsBlock& b = central::gameblock<central::THeartsBlock>(*g);
  if (b.stich.anz < 0 || b.stich.anz > 4 || b.stich.anz != b.tricknumber - 1 || b.stiche < 0 || b.stiche > 13)
    __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  // The comparison is with the first written image, not the input, whose bytes may differ from it.
  if (!hearts::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
