// The Poker block of saved games: what is taken has its values in range and reads back to the
// same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/poker/pokerblock.h"
#include "games/poker/pokermatch.h"
#include "platform/sys/binio.h"

namespace {

// Feeds arbitrary bytes to poker::readblock and traps when an accepted block holds values out of
// range or changes on a second round trip. The image helper turns a state into block bytes; the
// seeds are built with it, and the test compares two of its results.
std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  poker::writeblock(w, g);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  central::TPokerBlock& b = central::gameblock<central::TPokerBlock>(*g);
  // Taken before any field is set, so the first seed is the block of a default state.
  const std::string fresh = image(*g);
  b.bigblind = b.bigblindstart = 4;
  b.startchips = 200;
  b.blindinterval = 10;
  b.stage = 3;
  b.street = 3;
  b.pot = 24;
  b.tomatch = 8;
  b.question = 98;
  b.answerdue = 1;
  b.aggressionhistory[0] = 100;
  b.seat[1].status = 1;
  b.seat[1].stake = 8;
  b.seat[1].label = "Erh\xF6ht 4";
  b.seat[2].status = 2;
  b.seat[2].finalplace = 3;
  b.potline = "Pot: 24";
  b.currency = 1;
  b.abbreviation = 3;
  return {{"fresh.pkb", fresh}, {"betting.pkb", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Longer input is cut and shorter input padded with zeros, so the reader always gets exactly
  // gsblockbytes bytes.
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  if (!poker::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TPokerBlock& b = central::gameblock<central::TPokerBlock>(*g);
  if (b.seats < 2 || b.seats > 6 || b.pot < 0 || b.street > 13) __builtin_trap();
  for (int s = 1; s <= 6; ++s)
    if (b.seat[s].status > 2 || b.seat[s].stake < 0 || b.seat[s].label.size() > 150) __builtin_trap();
  // The second image is compared with this one, not with the input, so input bytes that writing
  // does not reproduce cause no trap.
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  if (!poker::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
