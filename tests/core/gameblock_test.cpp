/*
 * Checks that a game state makes a block on first access with the block type's own defaults, keeps
 * a separate block for each type, and takes its blocks along when it is copied.
 */
#include "core/gameblock.h"

#include <gtest/gtest.h>

#include <string>

#include "core/gamestate.h"

namespace {

struct TFirstBlock {
  int count = 7;
  std::string name = "leer";
};

struct TSecondBlock {
  int values[3] = {1, 2, 3};
};

TEST(GameBlock, MadeOnFirstAccessKeptAndCopiedWithTheState) {
  central::TGameState a;
  EXPECT_EQ(central::gameblock<TFirstBlock>(a).count, 7);
  central::gameblock<TFirstBlock>(a).count = 11;
  central::gameblock<TFirstBlock>(a).name = "Eichel";
  central::gameblock<TSecondBlock>(a).values[2] = 9;

  central::TGameState b = a;  // a deep copy: b's blocks are its own
  // If the copy still shared its block with a, this 12 would show through b, which must keep the
  // 11.
  central::gameblock<TFirstBlock>(a).count = 12;
  EXPECT_EQ(central::gameblock<TFirstBlock>(b).count, 11);
  EXPECT_EQ(central::gameblock<TFirstBlock>(b).name, "Eichel");
  EXPECT_EQ(central::gameblock<TSecondBlock>(b).values[2], 9);

  b = central::TGameState{};  // a fresh state holds fresh blocks
  EXPECT_EQ(central::gameblock<TFirstBlock>(b).count, 7);
  EXPECT_EQ(central::gameblock<TFirstBlock>(a).count, 12);

  const central::TGameState& c = a;
  EXPECT_EQ(central::gameblock<TFirstBlock>(c).name, "Eichel");
  // Clearing drops the block that held 12, so the next access makes a default one again.
  a.blocks.clear();
  EXPECT_EQ(central::gameblock<TFirstBlock>(a).count, 7);
}

}  // namespace
