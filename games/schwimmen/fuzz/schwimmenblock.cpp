// The Schwimmen block of saved games: what is taken has its values in range and reads back
// to the same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/schwimmen/schwimmen.h"
#include "platform/sys/binio.h"

namespace {

// Seeds and the round-trip check both go through writeblock here, so states are compared by their
// written bytes and not field by field.
std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  schwimmen::writeblock(w, g);
  return w.data();
}

}  // namespace

// The fresh image must be taken first, because b refers into *g and the assignments below change
// that same state. The second seed's values keep to the ranges in schwimmen_save.cpp; question 76,
// for one, is the highest allowed there.
std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  const std::string fresh = image(*g);
  central::TSchwimmenBlock& b = central::gameblock<central::TSchwimmenBlock>(*g);
  b.options.players = 5;
  b.options.positive = 1;
  b.knocked = 1;
  b.knockcount = 2;
  b.question = 76;
  b.answerdue = 1;
  b.decisions[3].kind = 1;
  b.decisions[3].give = 2;
  b.decisions[3].take = 3;
  b.decisions[3].given = typen::TCard{8, 3, 0};
  b.decisions[3].taken = typen::TCard{6, 3, 0};
  b.decisions[3].keys = {7703, 20808, 0};
  return {{"fresh.swm", fresh}, {"knocked.swm", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Longer input is cut and shorter input padded with zeros, so the reader gets exactly one
  // block's length whatever the size.
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  // A refused block is a normal outcome; only a block that was taken has to meet the checks below.
  if (!schwimmen::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TSchwimmenBlock& b = central::gameblock<central::TSchwimmenBlock>(*g);
  if (b.options.players < 2 || b.options.players > 6 || b.passcount > 6 || b.knockcount > 5) __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  // The second image is held against the first, not against the input.
  if (!schwimmen::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
