// What the table view asks of Go Fish: the stock aside and each seat's book pile between the
// seat and the stock.
#include <gtest/gtest.h>

#include <vector>

#include "core/gamehooks.h"
#include "core/tablelook.h"
#include "core/glu.h"
#include "games/gofish/gofish.h"
#include "tests/games/gofish/gofishtest.h"

namespace {

using glu::stacks;

class GoFishView : public gofishtest::Game {};

TEST_F(GoFishView, TheStockMovesAsideAndTheBookPilesLieBetweenSeatAndStock) {
  const int n = 3;
  glu::playercount() = n;
  central::cg().players = n;
  for (int s = 1; s <= n; ++s) {
    float* r = stacks()[s].restplace;
    r[0] = 300.0f * s, r[1] = 250, r[2] = -100.0f * s;
  }
  float* t = stacks()[gofish::stock].restplace;
  t[0] = 40, t[1] = 274, t[2] = -310, t[3] = -80, t[4] = -6, t[5] = 20;
  central::gamehooks(central::gidgofish).ownstacks();
  EXPECT_FLOAT_EQ(t[0], 40 + 570);
  EXPECT_FLOAT_EQ(t[2], -310 - 440);
  EXPECT_FLOAT_EQ(t[5], 60);
  const float* one = stacks()[gofish::bookstack(1)].restplace;
  EXPECT_FLOAT_EQ(one[0], 300 - 380);
  EXPECT_FLOAT_EQ(one[2], -100 - 150);
  for (int seat = 2; seat <= n; ++seat) {
    const typen::TSpieler& pile = stacks()[gofish::bookstack(seat)];
    // Pulled toward the stock where it lies now.
    EXPECT_FLOAT_EQ(pile.restplace[0], 300.0f * seat + (610 - 300.0f * seat) * 0.06f) << seat;
    EXPECT_FLOAT_EQ(pile.restplace[2], -100.0f * seat + (-750 + 100.0f * seat) * 0.10f) << seat;
    EXPECT_FLOAT_EQ(pile.restplace[5], 60) << seat;
    EXPECT_FLOAT_EQ(pile.restplace[1], 274 + 70) << seat;
    EXPECT_FLOAT_EQ(pile.slot[1].pos.z, 130 - 70.0f * float(seat - 1) / n) << seat;
  }
}

// Each seat's book count stands at one card of its book pile: seat 1's top card, the
// others' first card; no pile, no label.
TEST_F(GoFishView, TheBookCountStandsAtOneCardOfEachPile) {
  glu::playercount() = 3;
  central::cg().players = 3;
  gofish::block().pairs = 0;
  stacks()[gofish::bookstack(1)].anz = 8;
  stacks()[gofish::bookstack(2)].anz = 4;
  stacks()[gofish::bookstack(3)].anz = 0;
  const auto& labels = central::gamehooks(central::gidgofish).table->cards.labels;
  ASSERT_TRUE(labels);
  const auto at = [&](int stack, int index) {
    std::vector<central::TCardLabel> out;
    central::TCardOnTable card;
    card.stack = stack;
    card.index = index;
    labels(card, out);
    return out;
  };
  struct Case {
    int stack, index;
    const char* text;  // nullptr: no label
  } cases[] = {{15, 8, "2"}, {15, 1, nullptr}, {16, 1, "1"}, {16, 4, nullptr}, {17, 1, nullptr}, {1, 1, nullptr}, {18, 1, nullptr}};
  for (const Case& c : cases) {
    const std::vector<central::TCardLabel> l = at(c.stack, c.index);
    if (!c.text) {
      EXPECT_TRUE(l.empty()) << c.stack << "." << c.index;
      continue;
    }
    ASSERT_EQ(l.size(), 1u) << c.stack << "." << c.index;
    EXPECT_EQ(l[0].text, c.text);
    EXPECT_EQ(l[0].kind, c.stack - 14);
  }
}

}  // namespace
