// What the table view asks of Old Maid: the pair piles between the seats and the stock.
#include <gtest/gtest.h>

#include "core/glu.h"
#include "games/oldmaid/oldmaid.h"
#include "tests/games/oldmaid/oldmaidtest.h"

namespace {

using glu::stacks;

class OldMaidView : public oldmaidtest::Game {
 protected:
  static void seats(int n) {
    glu::playercount() = n;
    central::cg().players = n;
    for (int s = 1; s <= 6; ++s) {
      float* r = stacks()[s].restplace;
      r[0] = 100.0f * s, r[1] = 250, r[2] = -50.0f * s, r[3] = 0, r[4] = 40, r[5] = 0;
    }
    float* t = stacks()[oldmaid::stock].restplace;
    t[0] = 500, t[1] = 274, t[2] = -600, t[3] = -80, t[4] = -6, t[5] = 20;
    for (int i = 1; i <= 52; ++i) stacks()[oldmaid::stock].slot[i].pos.turnz = float(i);
  }
};

TEST_F(OldMaidView, PairPilesLieBetweenEachSeatAndTheStock) {
  seats(4);
  oldmaid::layouttable();
  const float* t = stacks()[oldmaid::stock].restplace;
  const float* one = stacks()[oldmaid::pairpile(1)].restplace;
  EXPECT_FLOAT_EQ(one[0], 100 - 420);
  EXPECT_FLOAT_EQ(one[2], -50 + 200);
  for (int seat = 2; seat <= 4; ++seat) {
    const float* p = stacks()[oldmaid::pairpile(seat)].restplace;
    EXPECT_FLOAT_EQ(p[0], 100.0f * seat + (t[0] - 100.0f * seat) * 0.06f) << seat;
    EXPECT_FLOAT_EQ(p[2], -50.0f * seat + (t[2] + 50.0f * seat) * 0.10f) << seat;
  }
  for (int seat = 1; seat <= 4; ++seat) {
    const typen::TSpieler& pile = stacks()[oldmaid::pairpile(seat)];
    // The stock's turn, 70 above it; the cards as the stock's, lower seat by seat.
    EXPECT_FLOAT_EQ(pile.restplace[1], t[1] + 70);
    for (int k = 3; k < 6; ++k) EXPECT_FLOAT_EQ(pile.restplace[k], t[k]);
    EXPECT_FLOAT_EQ(pile.slot[7].pos.turnz, 7);
    EXPECT_FLOAT_EQ(pile.slot[52].pos.z, 130 - 70.0f * float(seat - 1) / 4) << seat;
  }
  // A seat past the player count keeps its pile where it was.
  stacks()[oldmaid::pairpile(5)].restplace[0] = 1234;
  oldmaid::layouttable();
  EXPECT_FLOAT_EQ(stacks()[oldmaid::pairpile(5)].restplace[0], 1234);
}

// The record hands the pair piles' places to the table view.
TEST_F(OldMaidView, TheRecordCarriesThePilePlaces) { EXPECT_TRUE(central::gamehooks(central::gidoldmaid).ownstacks); }

}  // namespace
