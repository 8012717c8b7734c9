// What the table view asks of Schnapsen: the trick's two places, the cards shown face up
// (seat 2's announced marriage, the trump card on a closed talon), the piles' labels and the
// marriage partner lifted with the pointed card.
#include <gtest/gtest.h>

#include <vector>

#include "core/tablelook.h"
#include "games/schnapsen/schnapsenki.h"
#include "tableview/tablelayout.h"
#include "tests/games/schnapsen/schnapsentest.h"

namespace schnapsentest {
namespace {

class SchnapsenView : public Game {};

TEST_F(SchnapsenView, TheTrickLiesSideBySideWithoutATurn) {
  ASSERT_TRUE(dealt(central::gidschnapsen));
  for (int k = 0; k < 5; ++k) {
    glu::stacks()[schnapsen::tablepile].anz = 0;
    const typen::TCardPlace first = glu::placetrickcard(1, 1);
    glu::stacks()[schnapsen::tablepile].anz = 1;
    const typen::TCardPlace second = glu::placetrickcard(2, 1);
    EXPECT_FLOAT_EQ(first.x, -40);
    EXPECT_FLOAT_EQ(second.x, 40);
    EXPECT_FLOAT_EQ(first.turnz, 0);
    EXPECT_FLOAT_EQ(second.turnz, 0);
  }
}

TEST_F(SchnapsenView, AnnouncedCardsAndTheClosedTalonsTrumpCardShowTheirFaces) {
  ASSERT_TRUE(dealt(central::gid66));
  const auto& shown = central::tablelook().cards.faceshown;
  ASSERT_TRUE(shown);
  schnapsen::block().shown[0] = 2;
  schnapsen::block().shown[1] = 5;
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(shown(2, i), i == 2 || i == 5) << i;
  EXPECT_FALSE(shown(1, 2));
  const int top = glu::stacks()[schnapsen::talon].anz;
  ASSERT_GT(top, 1);
  EXPECT_FALSE(shown(schnapsen::talon, top));
  ASSERT_TRUE(press(schnapsen::aClose));
  const int closedtop = glu::stacks()[schnapsen::talon].anz;
  EXPECT_EQ(closedtop, top + 1);
  EXPECT_TRUE(shown(schnapsen::talon, closedtop));
  EXPECT_FALSE(shown(schnapsen::talon, 1));
  EXPECT_FLOAT_EQ(glu::stacks()[schnapsen::talon].slot[closedtop].pos.turnx, 0);
}

// The trump card lies face up in the talon's frame where the talon's face-down cards lie in
// play, below them and turned across them, so that both its ends show beside the talon.
TEST_F(SchnapsenView, TheTrumpCardLiesAcrossUnderTheTalonInPlay) {
  for (const int game : {central::gidschnapsen, central::gid66}) {
    // The table laid out as a game starts, then the deal, after which the talon slides.
    cg().newgame(game, false);
    glu::layouttable(false);
    ASSERT_TRUE(drive(asking)) << game;
    const typen::TSpieler& pack = glu::stacks()[schnapsen::talon];
    const typen::TSpieler& trump = glu::stacks()[schnapsen::trumpstack];
    ASSERT_EQ(trump.anz, 1) << game;
    ASSERT_GT(pack.anz, 1) << game;
    for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(trump.restplace[k], pack.restplace[k]) << game << " " << k;
    const typen::TCardPlace& up = trump.slot[1].pos;
    for (int i = 1; i <= pack.anz; ++i) {
      const typen::TCardPlace& down = pack.slot[i].pos;
      EXPECT_FLOAT_EQ(up.x, down.x) << i;
      EXPECT_FLOAT_EQ(up.y, down.y) << i;
      EXPECT_LT(up.z, down.z) << i;
      EXPECT_FLOAT_EQ(down.turnx, 180) << i << ": face down";
    }
    EXPECT_FLOAT_EQ(up.turnz, 90) << "across the talon";
    EXPECT_FLOAT_EQ(up.turnx, 0) << "face up";
    EXPECT_FLOAT_EQ(up.turny, 0) << "face up";
  }
}

TEST_F(SchnapsenView, APileIsLabelledWithItsPoints) {
  ASSERT_TRUE(dealt(central::gidschnapsen));
  put(schnapsen::pile(1), {{herz, ace}, {herz, jack}});
  schnapsen::block().marriagepoints[0] = 20;
  schnapsen::block().marriagepoints[1] = 40;
  const auto& labels = central::tablelook().cards.labels;
  ASSERT_TRUE(labels);
  std::vector<central::TCardLabel> out;
  central::TCardOnTable top;
  top.stack = schnapsen::pile(1);
  top.index = 2;
  labels(top, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].text, "33");
  out.clear();
  top.index = 1;
  labels(top, out);
  EXPECT_TRUE(out.empty());
  put(schnapsen::pile(2), {{herz, nine}});
  top.stack = schnapsen::pile(2);
  labels(top, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].text, "(40)");
}

TEST_F(SchnapsenView, PointingAtAQueenLiftsItsKing) {
  ASSERT_TRUE(dealt(central::gidschnapsen));
  position({{herz, queen}, {pik, nine}, {herz, king}, {karo, ten}, {karo, jack}},
           {{kreuz, jack}, {herz, ace}, {herz, jack}, {pik, ace}, {karo, king}}, {{herz, ten}, {karo, queen}},
           {kreuz, ace}, 1);
  const auto& pointed = central::gamehooks(central::gidschnapsen).handpointed;
  ASSERT_TRUE(pointed);
  glu::hovercard() = 1;
  EXPECT_EQ(pointed(1), 3);
  glu::hovercard() = 2;
  EXPECT_EQ(pointed(2), 0);
  schnapsenki::reset();
}

}  // namespace
}  // namespace schnapsentest
