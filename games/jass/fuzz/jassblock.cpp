// The Jass block of saved games: what is taken has its values in range and reads back to
// the same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/jass/jass.h"
#include "games/jass/jass_hooks.h"
#include "platform/sys/binio.h"

namespace {

// Feeds arbitrary bytes to the reader of the Jass block and stops the program when an accepted
// block breaks a rule. The seeds are two written images, a fresh round and an open trick. Each
// input is read, checked, written, read again and written again, and both images must agree.
std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  jass::writeblock(w, g);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  // Trick number 1 goes with an empty trick, by the rule the test checks: cards on the table =
  // tricknumber - 1.
  central::gameblock<central::TJassBlock>(*g).tricknumber = 1;
  const std::string fresh = image(*g);
  central::TJassBlock& b = central::gameblock<central::TJassBlock>(*g);
  b.mode = jass::mUndenufe;
  b.stage = jass::stArrived;
  b.trick.anz = 2;
  b.trick.k[1] = typen::TCard{13, 1, 3};
  b.trick.k[2] = typen::TCard{8, 1, 2};
  b.tricknumber = 3;
  b.played = b.trick;
  b.declared[3] = 50;
  b.question = jass::qCard;
  b.answerdue = 1;
  return {{"fresh.jas", fresh}, {"trick.jas", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Cut or padded with zeros to exactly one block.
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  if (!jass::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TJassBlock& b = central::gameblock<central::TJassBlock>(*g);
  if (b.trick.anz < 0 || b.trick.anz > 4 || b.trick.anz != b.tricknumber - 1 || b.completed < 0 || b.completed > 9)
    __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  // Compares the two written images, not the input, whose bytes may differ from them.
  if (!jass::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
