// The Doppelkopf computer players' memory beside a saved game: what is taken has its values
// in range and reads back to the same bytes once written; what is refused leaves the game state as it was.
#include <memory>

#include "fuzz/fuzzsupport.h"
#include "games/doppelkopf/doppelkopf.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  const std::string fresh = doppelkopf::writememory(*g);
  central::TDoppelkopfBlock& b = central::gameblock<central::TDoppelkopfBlock>(*g);
  b.specials[2].plan.plannedsolo = 5;
  b.specials[2].plan.sololimit[5] = 3;
  b.specials[2].plan.rated = 1;
  b.aiknow.seat[3].voids[6] = 1;
  b.aiknow.seat[3].estimates[6] = 1.0f;
  b.aiknow.seat[4].known.anz = 1;
  b.aiknow.seat[4].known.k[1] = typen::TCard{12, 4, 0};
  return {{"fresh.x", fresh}, {"planned.x", doppelkopf::writememory(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzz::bytes(data, size);
  auto g = std::make_unique<central::TGameState>();
  central::gameblock<central::TDoppelkopfBlock>(*g).specials[1].plan.rating = 4711;
  if (!doppelkopf::readmemory(bytes, *g)) {
    if (central::gameblock<central::TDoppelkopfBlock>(*g).specials[1].plan.rating != 4711) __builtin_trap();
    return 0;
  }
  for (int seat = 1; seat <= 4; ++seat) {
    const doppelkopf::TReservation& r = central::gameblock<central::TDoppelkopfBlock>(*g).specials[seat].plan;
    if (r.plannedsolo < 0 || r.plannedsolo > 8 || r.announcelimit < 0 || r.announcelimit > 5) __builtin_trap();
  }
  const std::string once = doppelkopf::writememory(*g);
  auto again = std::make_unique<central::TGameState>();
  if (!doppelkopf::readmemory(once, *again) || doppelkopf::writememory(*again) != once) __builtin_trap();
  return 0;
}
