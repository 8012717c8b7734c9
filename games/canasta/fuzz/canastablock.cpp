// The Canasta block of saved games: what is taken has its values in range, its plans hold
// no more entries than they count, and it reads back to the same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/canasta/canasta_hooks.h"
#include "games/canasta/canastablock.h"
#include "platform/sys/binio.h"

namespace {

// The written block alone, without the rest of the state; the test compares states by these bytes.
std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  canasta::writeblock(w, g);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  // Taken before the changes below, since b refers into the same state and both seeds would
  // otherwise be alike.
  const std::string fresh = image(*g);
  central::TCanastaBlock& b = central::gameblock<central::TCanastaBlock>(*g);
  b.packs = 3;
  b.teamplay = 1;
  b.team[3] = 1;
  b.team[4] = 2;
  b.maxplan.count = 1;
  b.maxplan.entry[1].cards.anz = 3;
  b.maxplan.entry[1].cards.k[1] = typen::TCard{6, 1, 1};
  b.maxplan.entry[1].cards.k[2] = typen::TCard{6, 2, 2};
  b.maxplan.entry[1].cards.k[3] = typen::TCard{6, 4, 777};
  b.maxplan.entry[1].points = 30;
  b.maxplan.total = 30;
  b.kartenzwang = typen::TCard{6, 4, 11};
  b.history[1] = {21, 3};
  b.historycount = 1;
  b.drawsource = 13;
  return {{"fresh.can", fresh}, {"turn.can", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Longer input is cut and shorter input padded with zeros, so the reader gets a full block each
  // time.
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  // Refusing the input is a valid outcome; the checks below bind only what was accepted.
  if (!canasta::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TCanastaBlock& b = central::gameblock<central::TCanastaBlock>(*g);
  for (const central::TCanastaPlan* p : {&b.maxplan, &b.aiplan}) {
    if (p->count < 0 || p->count > central::canastaplanentries) __builtin_trap();
    // Entries count from 1: with a count of 2, entry 3 and those behind it must hold no cards.
    for (int e = p->count + 1; e <= central::canastaplanentries; ++e)
      if (p->entry[e].cards.anz != 0) __builtin_trap();
  }
  if (b.packs < 1 || b.packs > 3 || b.historycount < 0 || b.historycount > typen::maxslots) __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  // The comparison is with the first written image, not with the input, whose bytes need not
  // survive reading. The new state keeps leftovers of the first read from hiding a lost value.
  if (!canasta::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
