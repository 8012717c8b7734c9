// The Blackjack block of saved games: what is taken has its values in range and reads back to
// the same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/blackjack/blackjack.h"
#include "platform/sys/binio.h"

namespace {

// Tests that reading and writing the block agree. seeds supplies two valid images to start from, a
// default block and one in the middle of a game; LLVMFuzzerTestOneInput reads arbitrary bytes as a
// block and traps if an accepted one breaks a range it checks or does not survive another round of
// writing and reading.
std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  blackjack::writeblock(w, g);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  central::TBlackjackBlock& b = central::gameblock<central::TBlackjackBlock>(*g);
  b.shown = 3;
  const std::string fresh = image(*g);
  b.packs = 3;
  b.dealer = 3;
  b.seats = 5;
  b.minbet = 4;
  b.maxbet = blackjack::unlimited;
  b.stage = 3;
  b.question = 107;
  b.answerdue = 1;
  // A doubled bet of 8 puts 16 in the bet area, which leaves 184 of the 200 chips.
  b.seat[1] = central::TBlackjackSeat{1, 8, 200, 1, 0, 0, 0, 0, 184, 16};
  b.faceup[3][2] = 1;
  b.bank = -384;
  return {{"fresh.bjk", fresh}, {"playing.bjk", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  // Short input is filled up with zeros, so that the reader gets a block of full length.
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  // A refusal is a valid result and ends the run.
  if (!blackjack::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TBlackjackBlock& b = central::gameblock<central::TBlackjackBlock>(*g);
  if (b.packs > 3 || b.dealer > 6 || b.seats < 2 || b.seats > 6 || b.shown < 1 || b.shown > 3) __builtin_trap();
  for (int s = 1; s <= 6; ++s)
    if (b.seat[s].status > 2 || b.seat[s].chips < 0) __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  // The second image is compared with the first one written, not with the input.
  if (!blackjack::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
