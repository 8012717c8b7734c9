// The War block of saved games: what is taken has its values in range and reads back to the
// same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/war/war.h"
#include "platform/sys/binio.h"

namespace {

std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  war::writeblock(w, g);
  return w.data();
}

}  // namespace

// Two starting inputs: the block of a default state, and one with jokers, a war under way, an
// answer due and a shuffle pending, so that other values than the defaults are there from the
// start.
std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  const std::string fresh = image(*g);
  central::TWarBlock& b = central::gameblock<central::TWarBlock>(*g);
  b.jokers = 1;
  b.warstowin = 6;
  b.stage = 5;
  b.wars[1] = 2;
  b.winner = 2;
  b.battles = 41;
  b.question = 37;
  b.answerdue = 1;
  b.shuffledue[2] = 1;
  return {{"fresh.war", fresh}, {"midwar.war", image(*g)}};
}

// Input of any length is cut or padded with zeros to one block, so short data still reaches
// readblock. A refused block ends the run quietly; an accepted one is held to the checks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  if (!war::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TWarBlock& b = central::gameblock<central::TWarBlock>(*g);
  if (b.warstowin > 9 || b.stage < 1 || b.stage > 8 || b.winner > 2 || b.startseat < 1 || b.startseat > 2) __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  // The first written image is the yardstick, not the input bytes: reading may accept bytes that
  // writing puts differently.
  if (!war::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
