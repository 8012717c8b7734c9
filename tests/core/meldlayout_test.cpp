// Where the meld table puts its melds and their cards on the table.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "core/outside.h"
#include "tests/core/meldfixture.h"
#include "tests/support/outsidefakes.h"

namespace {

using namespace meldtest;

class MeldLayout : public Melds {
 protected:
  static std::array<float, 6> pos(int m, bool layoff = false, int mode = 0) {
    std::array<float, 6> p{};
    k12().meldcardpos(m, layoff, p.data(), mode);
    return p;
  }
  static typen::TCardPlace place(int m, int p) {
    typen::TCardPlace q;
    k12().meldcardplace(m, p, q, false, 0);
    return q;
  }
  // The table seen from above for the rest of the test.
  void topview() {
    view_.emplace();
    view_->topview = true;
  }
  std::optional<testsupport::View> view_;
};

TEST_F(MeldLayout, RummyMeldsStandInARowEachTakingItsCardsAndAGap) {
  laymeld(1, 1, "5h 6h 7h");
  laymeld(2, 1, "8c 8s 8d");
  const auto first = pos(1);
  EXPECT_FLOAT_EQ(first[0], 40 + 280);
  EXPECT_FLOAT_EQ(first[1], 272);
  EXPECT_FLOAT_EQ(first[2], -550 + 190);
  EXPECT_FLOAT_EQ(first[3], -79);
  EXPECT_FLOAT_EQ(first[4], -6);
  EXPECT_FLOAT_EQ(first[5], 0);
  // (3 x 0.2 + 1.3) x 104 = 197.6
  EXPECT_FLOAT_EQ(pos(2)[0], 320 + 197.6f);
}

TEST_F(MeldLayout, AMeldThatReachesTheRowsLimitOpensTheNextRow) {
  for (int m = 1; m <= 10; ++m) laymeld(m, 1, "8c 8s 8d");
  // Row 0 holds 18.5 x 104 = 1924: nine melds of 197.6 fit, the tenth does not.
  EXPECT_NEAR(pos(9)[0], 320 + 8 * 197.6f, 0.01f);
  EXPECT_FLOAT_EQ(pos(9)[2], -360);
  EXPECT_FLOAT_EQ(pos(10)[0], 390 + 280);
  EXPECT_FLOAT_EQ(pos(10)[2], -305 + 190);
}

TEST_F(MeldLayout, AClosedCanastaTakesTheRoomOfOneCard) {
  playcanasta();
  laymeld(1, 1, "8c 8s 8d 8h 8c 8s 8d");
  laymeld(2, 1, "9c 9s 9d");
  const float s = (104 - 1.3f * 4) * 0.85f;
  EXPECT_FLOAT_EQ(pos(1)[0], -175 + 280);
  EXPECT_NEAR(pos(2)[0], -175 + 280 + (0.2f + 1.3f) * s, 0.01f);
}

TEST_F(MeldLayout, CrowdedCanastaTableShrinksTheCards) {
  playcanasta();
  struct Case {
    int cards;
    float factor;
    int resizes;  // card size applied anew by one meldcardpos
  };
  const Case cases[] = {{99, 1.0f, 0}, {105, 1.0f, 1}, {106, 0.9985f, 1}, {120, 0.9775f, 1},
                        {121, 0.976f, 2}, {135, 0.955f, 2}, {166, 0.955f, 2}};
  // The main form's card size applied anew, counted.
  struct Form : central::NoForm {
    int resized = 0;
    void setksize() override { ++resized; }
  } form;
  const central::Installed<central::IForm> counting(form);
  int& resized = form.resized;
  laymeld(1, 1, "8c 8s 8d");
  for (const Case& c : cases) {
    glu::stacks()[12].anz = c.cards;
    EXPECT_NEAR(k12().crowdfactor(), c.factor, 1e-6) << c.cards;
    resized = 0;
    pos(1);
    EXPECT_EQ(resized, c.resizes) << c.cards;
  }
  // The card at place 3 of a meld at 120 cards: 1.5 x g x 0.4 with g = 92 x 0.85 x 0.9775.
  glu::stacks()[12].anz = 120;
  EXPECT_NEAR(place(1, 3).x, 1.5f * 92 * 0.85f * 0.9775f * 0.4f, 1e-3);
}

TEST_F(MeldLayout, TopViewDepthShiftFollowsHowManyMoreMeldsTheOtherSideHas) {
  topview();
  laymeld(21, 2, "8c 8s 8d");
  struct Case {
    int own, other;
    float shift;
  };
  const Case cases[] = {{1, 1, -183.6f}, {3, 6, -183.6f}, {1, 11, -118.8f}, {1, 40, 108.0f},
                        {6, 1, -222.48f}, {20, 0, -416.88f}};
  for (const Case& c : cases) {
    k12().count1 = c.own;
    k12().count2 = c.other;
    EXPECT_NEAR(pos(21)[2], -800 + 180 + c.shift + 190, 1e-3) << c.own << ":" << c.other;
    EXPECT_FLOAT_EQ(pos(21)[0], -210 - 130 + 280);
  }
  // The own side moves by the same shift and by less the more cards the table holds.
  k12().count1 = k12().count2 = 1;
  laymeld(1, 1, "5h 6h 7h");
  EXPECT_NEAR(pos(1)[2], -550 + 180 - 183.6f + 50 + 190, 1e-3);
  glu::stacks()[12].anz = 60;
  EXPECT_NEAR(pos(1)[2], -550 + 180 - 183.6f + 35 + 190, 1e-3);
}

TEST_F(MeldLayout, CardsOfAMeldStepAlongWithTheMeldsWobble) {
  laymeld(1, 1, "5h 6h 7h");
  const typen::TCardPlace first = place(1, 1);
  EXPECT_FLOAT_EQ(first.x, 0);
  EXPECT_FLOAT_EQ(first.y, 1.6f);
  EXPECT_FLOAT_EQ(first.turnz, 0.9f);
  EXPECT_FLOAT_EQ(first.turny, 0.5f);
  EXPECT_EQ(first.meldid, 1);
  EXPECT_EQ(first.meldplace, 1);
  // 1.5 x 104 x 0.4
  EXPECT_NEAR(place(1, 3).x, 62.4f, 1e-4);

  // A place outside the table's reach lies as place 1 of meld 1.
  const typen::TCardPlace outside = place(1, 21);
  EXPECT_EQ(outside.meldid, 1);
  EXPECT_EQ(outside.meldplace, 1);
  EXPECT_FLOAT_EQ(outside.x, 0);

  // Canasta seen from the side: no wobble.
  playcanasta();
  central::gamerecord(central::gidcanasta).sidemelds = [] { return true; };
  EXPECT_FLOAT_EQ(place(1, 1).y, 0);
  EXPECT_FLOAT_EQ(place(1, 1).turnz, 0);
}

TEST_F(MeldLayout, GinRummyCardsCloseUpBehindACardInFlight) {
  laymeld(1, 1, "5h 6h 7h");
  typen::TCardMotion& m = glu::stacks()[12].slot[1].motion;
  m.active = 1;
  m.kind = 2;
  m.progress = 0.5f;
  EXPECT_NEAR(place(1, 3).x, 62.4f, 1e-4);  // plain Rommé: no change
  central::cgblock<central::TRommeBlock>().ginrummy = 1;
  const typen::TCardPlace q = place(1, 3);
  EXPECT_NEAR(q.x, 1.5f * 104 * 0.2f * 1.5f, 1e-4);
  EXPECT_FLOAT_EQ(q.z, central::liftcurve(0.5f));
  // A hover lift is no flight.
  m.kind = 1;
  EXPECT_NEAR(place(1, 3).x, 62.4f, 1e-4);
}

}  // namespace
