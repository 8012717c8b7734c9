// Mau Mau's status panel: the marks of the stacked penalty, else the suit to follow (the
// wished one on an 8), the direction of play and the seat on turn, as the turns go.
#include <gtest/gtest.h>

#include "tests/games/maumau/maumautest.h"

namespace {

using namespace maumautest;
using maumau::ansContinue;
using maumau::roleDraw;
using maumau::roleWish;

class MaumauStatus : public Game {};

TEST_F(MaumauStatus, MarksFollowThePenaltyTheWishAndTheDirection) {
  lay(3, {{card(c7, 1), card(c8, 2), card(cQ, 3), card(cK, 4)}, {card(c7, 2), card(cK, 2), card(c10, 4)},
          {card(cJ, 4), card(c9, 3), card(c9, 2), card(c3, 3)}},
      card(c10, 1), filler(20));
  block().drawsstack = 1;
  block().announce = 0;
  ASSERT_TRUE(waitfor(1, ansContinue));
  maumau::TStatusMarks m = maumau::statusmarks();
  EXPECT_EQ(m.penalties, 0);
  EXPECT_EQ(m.suit, 1) << "the pile top's suit";
  EXPECT_EQ(m.direction, 1);
  EXPECT_EQ(m.seat, 1);

  // Two draw cards stacked: the third seat sees two draw marks and no suit.
  play(card(c7, 1));
  ASSERT_TRUE(waitfor(2, roleDraw));
  play(card(c7, 2));
  ASSERT_TRUE(waitfor(3, roleDraw));
  m = maumau::statusmarks();
  EXPECT_EQ(m.penalties, 2);
  EXPECT_EQ(m.kind, roleDraw);
  EXPECT_EQ(m.suit, 0);
  EXPECT_EQ(m.seat, 3);

  // Paid: the marks go, the suit of the 7 shows again; a 9 (reverse) turns the direction.
  press(roleDraw);
  ASSERT_TRUE(waitfor(3, ansContinue)) << state();
  m = maumau::statusmarks();
  EXPECT_EQ(m.penalties, 0);
  EXPECT_EQ(m.suit, 2);
  play(card(c9, 2));
  ASSERT_TRUE(waitfor(2, ansContinue)) << state();
  m = maumau::statusmarks();
  EXPECT_EQ(m.direction, 2);
  EXPECT_EQ(m.seat, 2);

  // Seat 1's 8 and its wish: the wished suit shows, not the 8's.
  play(card(cK, 2));
  ASSERT_TRUE(waitfor(1, ansContinue)) << state();
  play(card(c8, 2));
  ASSERT_TRUE(waitfor(1, roleWish)) << state();
  press(4);
  ASSERT_TRUE(waitfor(3)) << state();
  m = maumau::statusmarks();
  EXPECT_EQ(m.suit, 4);
  EXPECT_EQ(m.direction, 2);

  // The end of the game: nothing shows.
  gs().substep = maumau::spOver;
  EXPECT_EQ(maumau::statusmarks().seat, 0);
}

}  // namespace
