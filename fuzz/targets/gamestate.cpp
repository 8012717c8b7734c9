// The game-state image of saved games (without a game's own block, which each game's target
// adds): what is taken writes an image that reads back to the same image.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "platform/sys/binio.h"

namespace {

std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsbytes);
  central::writegamestate(w, 0, g, 0);
  return w.data();
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  return {{"fresh.gs", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < central::gsbytes) return 0;
  auto g = std::make_unique<central::TGameState>();
  if (!central::readgamestate(sys::ByteReader(fuzz::bytes(data, central::gsbytes)), 0, *g, 0)) return 0;
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  if (!central::readgamestate(sys::ByteReader(once), 0, *again, 0) || image(*again) != once) __builtin_trap();
  return 0;
}
