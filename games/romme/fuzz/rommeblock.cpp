// The Rommé block of saved games: what is taken has its values in range and reads back to
// the same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/romme/romme_save.h"
#include "games/romme/rommeblock.h"
#include "platform/sys/binio.h"

namespace {

std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  romme::writeblock(w, g);
  return w.data();
}

}  // namespace

// All three seeds come from one state that is changed step by step, so each image is taken before
// the next fields are set. The gin seed therefore still carries the rummy seed's two decks,
// minimum of 40 and selection.
std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  const std::string fresh = image(*g);
  central::TRommeBlock& b = central::gameblock<central::TRommeBlock>(*g);
  b.decks = 2;
  b.minmeld = 40;
  b.corner = 1;
  b.taken = typen::TCard{typen::r5, typen::sHearts, 0};
  b.takenid = 563;
  b.selection.anz = 2;
  b.selection.k[1] = typen::TCard{typen::rJoker, 2, 3};
  b.selection.k[2] = typen::TCard{typen::r6, typen::sHearts, 4};
  b.turns = 7;
  const std::string rummy = image(*g);
  b.ginrummy = 1;
  b.handsize = 10;
  b.knocked = 1;
  b.knocklimit = 1;
  b.draws = 2;
  return {{"fresh.rmb", fresh}, {"rummy.rmb", rummy}, {"gin.rmb", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  // A short input is filled up with zero bytes and a long one was cut above, so the reader gets
  // exactly one block's length.
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  // A refusal is a valid answer; only blocks that were accepted must keep the rules below.
  if (!romme::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TRommeBlock& b = central::gameblock<central::TRommeBlock>(*g);
  if (b.decks < 1 || b.decks > 3 || b.handsize < 10 || b.handsize > 13 || b.knocklimit > 10) __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  // The second image is compared with the first, not with the input, so readblock may drop or
  // change input bytes as long as the result is then stable.
  if (!romme::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
