// The Rommé block in saved games: written and read back it is the same block, its order
// weights are rebuilt on loading, and a block with one field out of range is refused whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/gamehooks.h"
#include "core/gsimage.h"
#include "games/romme/romme_save.h"
#include "platform/sys/binio.h"
#include "tests/games/romme/rommetest.h"

namespace {

using rommetest::cards;
using rommetest::Rules;

std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  romme::writeblock(w, g);
  return w.data();
}

central::TRommeBlock& blockof(central::TGameState& g) { return central::gameblock<central::TRommeBlock>(g); }

void midturn(central::TRommeBlock& b) {
  b.decks = 2;
  b.minmeld = 40;
  b.jokervalue = 25;
  b.corner = 1;
  b.sortbyrank = 1;
  b.selection = cards("Ac#3 2c#1 *1#7");
  b.taken = rommetest::card("5h");
  b.takenid = 563;
  b.lastdiscarder = 3;
  b.drawnsize = 14;
  b.turns = 12;
  b.ginlaid = cards("9h 9d");
  b.knocklimit = 1;
  // The computer's memory of discards: a low card and the highest face of a seat.
  b.ki.discarded[2] = uint64_t{1} << 3;
  b.ki.discarded[6] = uint64_t{1} << 55 | uint64_t{1} << 32 | 1u;
}

TEST_F(Rules, SavedBlockReadsBackTheSame) {
  auto g = std::make_unique<central::TGameState>();
  midturn(blockof(*g));
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  ASSERT_TRUE(romme::readblock(sys::ByteReader(once), *again));
  EXPECT_EQ(image(*again), once);
  EXPECT_EQ(rommetest::show(blockof(*again).selection), "Ac 2c *1");
  EXPECT_EQ(blockof(*again).selection.k[3].tag, 7);
  EXPECT_EQ(blockof(*again).takenid, 563);
  // A computer seat does not take back a card it discarded: a game loaded in a turn must
  // not forget which (Gin Rommé's computer took its own discard back after a load).
  EXPECT_EQ(blockof(*again).ki.discarded, blockof(*g).ki.discarded);
}

// A save made before the discards were kept holds zeros there: it loads, with no discard
// remembered.
TEST_F(Rules, SaveWithoutTheDiscardMemoryLoadsWithNone) {
  auto g = std::make_unique<central::TGameState>();
  midturn(blockof(*g));
  blockof(*g).ki.discarded = {};
  const std::string old = image(*g);
  auto into = std::make_unique<central::TGameState>();
  blockof(*into).ki.discarded[3] = 5;
  ASSERT_TRUE(romme::readblock(sys::ByteReader(old), *into));
  EXPECT_EQ(blockof(*into).ki.discarded, decltype(blockof(*into).ki.discarded){});
  EXPECT_EQ(blockof(*into).takenid, 563);
}

TEST_F(Rules, LoadedGameOrdersItsCardsByItsOptions) {
  midturn(block());
  block().sortbyrank = 1;
  romme::buildweights();
  const int byrank = romme::sortweight(rommetest::card("Ac"));
  const std::string saved = image(gs());
  block() = central::TRommeBlock{};
  ASSERT_TRUE(romme::readblock(sys::ByteReader(saved), gs()));
  central::gamerecord(central::gidromme).restoreview(0);
  EXPECT_EQ(romme::sortweight(rommetest::card("Ac")), byrank);
  EXPECT_TRUE(romme::canmeld(cards("Kc Ac 2c"), 1, false, true));  // around the corner again
}

TEST_F(Rules, DamagedBlockIsRefusedWhole) {
  const std::function<void(central::TRommeBlock&)> damage[] = {
      [](central::TRommeBlock& b) { b.decks = 0; },
      [](central::TRommeBlock& b) { b.decks = 4; },
      [](central::TRommeBlock& b) { b.firstdealer = 8; },
      [](central::TRommeBlock& b) { b.handsize = 14; },
      [](central::TRommeBlock& b) { b.knocklimit = 11; },
      [](central::TRommeBlock& b) { b.ginrummy = 2; },
      [](central::TRommeBlock& b) { b.taken.rank = 15; },
      [](central::TRommeBlock& b) { b.lastdiscarder = 7; },
      [](central::TRommeBlock& b) { b.selection.anz = 200; },
      [](central::TRommeBlock& b) { b.ki.discarded[4] = uint64_t{1} << 56; },
  };
  int n = 0;
  for (const auto& d : damage) {
    auto g = std::make_unique<central::TGameState>();
    midturn(blockof(*g));
    d(blockof(*g));
    const std::string bad = image(*g);
    auto into = std::make_unique<central::TGameState>();
    blockof(*into).turns = 99;
    blockof(*into).decks = 3;
    EXPECT_FALSE(romme::readblock(sys::ByteReader(bad), *into)) << "damage " << n;
    EXPECT_EQ(blockof(*into).turns, 99) << "damage " << n;
    EXPECT_EQ(blockof(*into).decks, 3) << "damage " << n;
    ++n;
  }
}

}  // namespace
